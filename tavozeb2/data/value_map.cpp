#include "tavozeb2/data/value_map.h"

#include <algorithm>
#include <compare>
#include <span>

namespace tavo::zeb2 {
namespace {

/// Of two different texts of one table, or of a table's text and any other.
inline std::strong_ordering comparePaths(const std::string& a, const std::string& b) {
    return a.compare(b) <=> 0;
}

/// Of two different entries of one table: by their ranks where both have one.
inline std::strong_ordering comparePaths(const FieldPathTable::Entry& a, const FieldPathTable::Entry& b) {
    if (a.rank != FieldPathTable::unranked && b.rank != FieldPathTable::unranked) {
        return a.rank <=> b.rank;
    }
    return comparePaths(*a.path, *b.path);
}

// Both chains are walked outwards together from the same depth, so the last difference met is the outermost one. Where
// they meet, the rest is shared.
template <typename Level>
std::strong_ordering compareChains(const Level* a, std::uint32_t aDepth, const Level* b, std::uint32_t bDepth) {
    const std::strong_ordering byLength = aDepth <=> bDepth;
    for (; aDepth > bDepth; --aDepth) {
        a = a->outer;
    }
    for (; bDepth > aDepth; --bDepth) {
        b = b->outer;
    }
    std::strong_ordering order = std::strong_ordering::equal;
    for (; a != b; a = a->outer, b = b->outer) {
        if (a->index != b->index) {
            order = a->index <=> b->index;
        }
    }
    return std::is_eq(order) ? byLength : order;
}

template <typename Level>
std::strong_ordering compareChain(const Level* chain, std::uint32_t depth, std::span<const int> indices) {
    const std::strong_ordering byLength = std::size_t{depth} <=> indices.size();
    std::strong_ordering order = std::strong_ordering::equal;
    for (std::uint32_t level = depth; level-- > 0; chain = chain->outer) {
        if (level < indices.size() && chain->index != indices[level]) {
            order = chain->index <=> indices[level];
        }
    }
    return std::is_eq(order) ? byLength : order;
}

}  // namespace

// Order
//
// Declared inline, so that the compiler takes them into the map's searches: a block's value costs several of them.

inline bool ValueMap::Order::operator()(const Key& a, const Key& b) const {
    if (a.path != b.path) {
        return std::is_lt(comparePaths(*a.path, *b.path));
    }
    if (a.usbNr != b.usbNr) {
        return a.usbNr < b.usbNr;
    }
    return std::is_lt(compareChains(a.innermost, a.depth, b.innermost, b.depth));
}

inline bool ValueMap::Order::operator()(const Key& a, const rules::IIdentifier& b) const {
    if (const auto order = comparePaths(*a.path->path, b.getName()); std::is_neq(order)) {
        return std::is_lt(order);
    }
    if (a.usbNr != b.getUsbNr()) {
        return a.usbNr < b.getUsbNr();
    }
    return std::is_lt(compareChain(a.innermost, a.depth, b.getIndices()));
}

inline bool ValueMap::Order::operator()(const rules::IIdentifier& a, const Key& b) const {
    if (const auto order = comparePaths(a.getName(), *b.path->path); std::is_neq(order)) {
        return std::is_lt(order);
    }
    if (a.getUsbNr() != b.usbNr) {
        return a.getUsbNr() < b.usbNr;
    }
    return std::is_gt(compareChain(b.innermost, b.depth, a.getIndices()));
}

// Iteration

const ZEBIdentifier& ValueMap::const_iterator::identifier() const {
    if (shown_) {
        return *identifier_;
    }
    const Key& key = entry_->first;
    if (!identifier_) {
        identifier_.emplace();
    }
    identifier_->moveTo(key.path->path, key.depth, key.usbNr, [&key](std::span<int> indices) {
        const Level* level = key.innermost;
        for (auto slot = indices.rbegin(); slot != indices.rend(); ++slot, level = level->outer) {
            *slot = level->index;
        }
    });
    shown_ = true;
    return *identifier_;
}

ValueMap::const_iterator& ValueMap::const_iterator::operator++() {
    ++entry_;
    shown_ = false;
    return *this;
}

ValueMap::const_iterator ValueMap::const_iterator::operator++(int) {
    const_iterator before = *this;
    ++*this;
    return before;
}

// Filling

ValueMap::ValueMap(std::initializer_list<std::pair<ZEBIdentifier, std::string>> entries) {
    for (const auto& [identifier, text] : entries) {
        emplace(identifier, text);
    }
}

ValueMap::ValueMap(const ValueMap& other) : paths_(other.paths_) {
    for (const auto& [identifier, text] : other) {
        emplace(identifier, text);
    }
}

ValueMap& ValueMap::operator=(const ValueMap& other) {
    if (this != &other) {
        ValueMap copy(other);
        *this = std::move(copy);
    }
    return *this;
}

bool ValueMap::emplace(const rules::IIdentifier& identifier, std::string text) {
    const Key key = keyOf(identifier);
    const bool isLast = !entries_.empty() && Order()(std::prev(entries_.end())->first, key);
    const auto size = entries_.size();
    if (isLast) {
        entries_.emplace_hint(entries_.end(), key, std::move(text));
    } else {
        entries_.try_emplace(key, std::move(text));
    }
    return entries_.size() > size;
}

void ValueMap::insert_or_assign(const rules::IIdentifier& identifier, std::string text) {
    const Key key = keyOf(identifier);
    const Entries::iterator place = placeOf(key);
    if (place != entries_.end() && !Order()(key, place->first)) {
        place->second = std::move(text);
        return;
    }
    lastPlaced_ = entries_.emplace_hint(place, key, std::move(text));
}

// The values of a block come in the order of its document, which puts most of them at the end of the map or beside the
// one added before them; only the others are searched for.
ValueMap::Entries::iterator ValueMap::placeOf(const Key& key) {
    const Order before;
    if (entries_.empty() || before(std::prev(entries_.end())->first, key)) {
        return entries_.end();
    }
    if (lastPlaced_) {
        const Entries::iterator last = *lastPlaced_;
        if (before(last->first, key)) {
            const Entries::iterator next = std::next(last);
            if (!before(next->first, key)) {
                return next;
            }
        } else if (last == entries_.begin() || before(std::prev(last)->first, key)) {
            return last;
        }
    }
    return entries_.lower_bound(key);
}

ValueMap::const_iterator ValueMap::find(const rules::IIdentifier& identifier) const {
    return const_iterator(entries_.find(identifier));
}

// The counts of the levels, the chain of the last key and the place of the last entry belong to the chunks and the
// entries, so they go along with them.
ValueMap::ValueMap(ValueMap&& other) noexcept
    : paths_(std::move(other.paths_)),
      entries_(std::move(other.entries_)),
      levelChunks_(std::move(other.levelChunks_)),
      levelsInLastChunk_(other.levelsInLastChunk_),
      lastChunkSize_(other.lastChunkSize_),
      lastInnermost_(other.lastInnermost_),
      lastDepth_(other.lastDepth_),
      lastPlaced_(other.lastPlaced_) {
    other.clear();
}

ValueMap& ValueMap::operator=(ValueMap&& other) noexcept {
    if (this != &other) {
        paths_ = std::move(other.paths_);
        entries_ = std::move(other.entries_);
        levelChunks_ = std::move(other.levelChunks_);
        levelsInLastChunk_ = other.levelsInLastChunk_;
        lastChunkSize_ = other.lastChunkSize_;
        lastInnermost_ = other.lastInnermost_;
        lastDepth_ = other.lastDepth_;
        lastPlaced_ = other.lastPlaced_;
        other.clear();
    }
    return *this;
}

void ValueMap::clear() {
    entries_.clear();
    levelChunks_.clear();
    levelsInLastChunk_ = 0;
    lastChunkSize_ = 0;
    lastInnermost_ = nullptr;
    lastDepth_ = 0;
    lastPlaced_.reset();
}

ValueMap::Key ValueMap::keyOf(const rules::IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    ZEBIdentifier::checkIndices(indices);
    if (paths_ == nullptr) {
        paths_ = std::make_shared<FieldPathTable>();
    }
    const FieldPathTable::Entry& path = paths_->intern(identifier.getName());

    // Walking the last chain outwards, the last difference met is the outermost one; the levels beyond it are shared.
    std::size_t shared = lastDepth_;
    const Level* innermost = lastInnermost_;
    std::size_t position = lastDepth_;
    for (const Level* level = lastInnermost_; level != nullptr; level = level->outer) {
        --position;
        if (position >= indices.size() || level->index != indices[position]) {
            shared = position;
            innermost = level->outer;
        }
    }
    for (position = shared; position < indices.size(); ++position) {
        innermost = addLevel(innermost, indices[position]);
    }
    lastInnermost_ = innermost;
    lastDepth_ = static_cast<std::uint32_t>(indices.size());
    return {&path, innermost, lastDepth_, identifier.getUsbNr()};
}

const ValueMap::Level* ValueMap::addLevel(const Level* outer, int index) {
    constexpr std::size_t firstChunk = 8;
    constexpr std::size_t largestChunk = 4'096;
    if (levelsInLastChunk_ == lastChunkSize_) {
        lastChunkSize_ = levelChunks_.empty() ? firstChunk : std::min(2 * lastChunkSize_, largestChunk);
        levelChunks_.push_back(std::make_unique_for_overwrite<Level[]>(lastChunkSize_));
        levelsInLastChunk_ = 0;
    }
    Level& level = levelChunks_.back()[levelsInLastChunk_++];
    level = {outer, index};
    return &level;
}

bool operator==(const ValueMap& a, const ValueMap& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

}  // namespace tavo::zeb2
