#include "tavozeb2/data/value_map.h"

#include <algorithm>
#include <compare>
#include <functional>
#include <span>
#include <type_traits>
#include <utility>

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

/// An index vector, walked from its innermost index outwards.
template <typename Level>
struct Walk {
    int index;
    const Level* outer;
    std::uint32_t depth;

    void step() {
        index = outer->index;
        outer = outer->outer;
        --depth;
    }
};

// Both are walked outwards together from the same depth, so the last difference met is the outermost one. Where their
// chains meet, the rest is shared.
template <typename Level>
std::strong_ordering compareWalks(Walk<Level> a, Walk<Level> b) {
    const std::strong_ordering byLength = a.depth <=> b.depth;
    while (a.depth > b.depth) {
        a.step();
    }
    while (b.depth > a.depth) {
        b.step();
    }
    std::strong_ordering order = std::strong_ordering::equal;
    for (;;) {
        if (a.index != b.index) {
            order = a.index <=> b.index;
        }
        if (a.outer == b.outer) {
            break;
        }
        a.step();
        b.step();
    }
    return std::is_eq(order) ? byLength : order;
}

template <typename Level>
std::strong_ordering compareWalk(Walk<Level> walk, std::span<const int> indices) {
    const std::strong_ordering byLength = std::size_t{walk.depth} <=> indices.size();
    std::strong_ordering order = std::strong_ordering::equal;
    for (std::uint32_t level = walk.depth;;) {
        --level;
        if (level < indices.size() && walk.index != indices[level]) {
            order = walk.index <=> indices[level];
        }
        if (level == 0) {
            break;
        }
        walk.step();
    }
    return std::is_eq(order) ? byLength : order;
}

template <typename Key>
auto walkOf(const Key& key) {
    return Walk<std::remove_cvref_t<decltype(*key.outer)>>{key.innermost, key.outer, key.depth()};
}

/// The text of every instance whose text is empty. Nothing writes it: an entry takes a text of its own before its text
/// is changed.
std::string* sharedEmptyText() {
    static std::string empty;
    return &empty;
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
    return std::is_lt(compareWalks(walkOf(a), walkOf(b)));
}

inline bool ValueMap::Order::operator()(const Key& a, const rules::IIdentifier& b) const {
    if (const auto order = comparePaths(*a.path->path, b.getName()); std::is_neq(order)) {
        return std::is_lt(order);
    }
    if (a.usbNr != b.getUsbNr()) {
        return a.usbNr < b.getUsbNr();
    }
    return std::is_lt(compareWalk(walkOf(a), b.getIndices()));
}

inline bool ValueMap::Order::operator()(const rules::IIdentifier& a, const Key& b) const {
    if (const auto order = comparePaths(a.getName(), *b.path->path); std::is_neq(order)) {
        return std::is_lt(order);
    }
    if (a.getUsbNr() != b.usbNr) {
        return a.getUsbNr() < b.usbNr;
    }
    return std::is_gt(compareWalk(walkOf(b), a.getIndices()));
}

// Iteration

const ZEBIdentifier& ValueMap::const_iterator::identifier() const {
    if (shown_) {
        return *identifier_;
    }
    const Key& key = entry_->key;
    if (!identifier_) {
        identifier_.emplace();
    }
    identifier_->moveTo(key.path->path, key.depth(), key.usbNr, [&key](std::span<int> indices) {
        indices.back() = key.innermost;
        const Level* level = key.outer;
        for (auto slot = std::next(indices.rbegin()); slot != indices.rend(); ++slot, level = level->outer) {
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
    if (entries_.empty() || Order()(entries_.rbegin()->key, key)) {
        entries_.push_back(makeNode(key, std::move(text)));
        return true;
    }
    Entries::insert_commit_data place;
    if (!entries_.insert_unique_check(key, place).second) {
        return false;
    }
    entries_.insert_unique_commit(makeNode(key, std::move(text)), place);
    return true;
}

void ValueMap::insert_or_assign(const rules::IIdentifier& identifier, std::string text) {
    const Key key = keyOf(identifier);
    const Entries::iterator place = placeOf(key);
    if (place != entries_.end() && !Order()(key, place->key)) {
        assign(*place, std::move(text));
        return;
    }
    lastPlaced_ = &*entries_.insert_before(place, makeNode(key, std::move(text)));
}

// The values of a block come in the order of its document, which puts most of them at the end of the map or beside the
// one added before them; only the others are searched for.
ValueMap::Entries::iterator ValueMap::placeOf(const Key& key) {
    const Order before;
    if (entries_.empty() || before(entries_.rbegin()->key, key)) {
        return entries_.end();
    }
    if (lastPlaced_ != nullptr) {
        const Entries::iterator last = entries_.iterator_to(*lastPlaced_);
        if (before(last->key, key)) {
            const Entries::iterator next = std::next(last);
            if (!before(next->key, key)) {
                return next;
            }
        } else if (last == entries_.begin() || before(std::prev(last)->key, key)) {
            return last;
        }
    }
    return entries_.lower_bound(key);
}

// An instance with an empty text, as an element without content, costs no room for a text.
ValueMap::Node& ValueMap::makeNode(const Key& key, std::string&& text) {
    if (text.empty()) {
        nodes_.reserve();
        Node& node = nodes_.take();
        node.key = key;
        node.text = sharedEmptyText();
        return node;
    }
    textNodes_.reserve();
    TextNode& node = textNodes_.take();
    node.key = key;
    node.ownText = std::move(text);
    node.text = &node.ownText;
    return node;
}

// An entry that came without a text takes the text of a node that stays unlinked. That is rare, and it leaves the entry
// where it is, for the iterators that stand on it.
void ValueMap::assign(Node& node, std::string&& text) {
    if (node.text != sharedEmptyText()) {
        *node.text = std::move(text);
    } else if (!text.empty()) {
        textNodes_.reserve();
        TextNode& spare = textNodes_.take();
        spare.key = {};
        spare.ownText = std::move(text);
        node.text = &spare.ownText;
    }
}

ValueMap::const_iterator ValueMap::find(const rules::IIdentifier& identifier) const {
    return const_iterator(entries_.find(identifier, Order()));
}

// The chunks go along with the entries that they hold, and the chain of the last key and the place of the last entry
// with them.
ValueMap::ValueMap(ValueMap&& other) noexcept
    : paths_(std::move(other.paths_)),
      levels_(std::move(other.levels_)),
      nodes_(std::move(other.nodes_)),
      textNodes_(std::move(other.textNodes_)),
      entries_(std::move(other.entries_)),
      lastOuter_(std::exchange(other.lastOuter_, nullptr)),
      lastPlaced_(std::exchange(other.lastPlaced_, nullptr)) {}

ValueMap& ValueMap::operator=(ValueMap&& other) noexcept {
    if (this != &other) {
        clear();
        paths_ = std::move(other.paths_);
        levels_ = std::move(other.levels_);
        nodes_ = std::move(other.nodes_);
        textNodes_ = std::move(other.textNodes_);
        entries_.swap(other.entries_);
        lastOuter_ = std::exchange(other.lastOuter_, nullptr);
        lastPlaced_ = std::exchange(other.lastPlaced_, nullptr);
    }
    return *this;
}

void ValueMap::clear() {
    entries_.clear();
    levels_.clear();
    nodes_.clear();
    textNodes_.clear();
    lastOuter_ = nullptr;
    lastPlaced_ = nullptr;
}

// Only the last chunk of each kind has room to spare. Its objects move to a chunk of their number, and what points at
// them goes with them: the links of the entries, the outer levels of the keys and of the levels, and the places that
// the map keeps. A text that an instance took after it came without one lies in an unlinked node at which only its
// instance points, so a last chunk of texts that holds one keeps its room.
void ValueMap::shrinkToFit() {
    std::unique_ptr<TextNode[]> textNodes = textNodes_.roomToShrink();
    if (textNodes != nullptr) {
        const std::span<const TextNode> last(textNodes_.last(), textNodes_.usedOfLast());
        if (std::ranges::any_of(last, [](const TextNode& node) { return node.key.path == nullptr; })) {
            textNodes.reset();
        }
    }
    std::unique_ptr<Level[]> levels = levels_.roomToShrink();
    std::unique_ptr<Node[]> nodes = nodes_.roomToShrink();

    const auto moveEntry = [this](Node& from, Node& to) {
        to.key = from.key;
        entries_.replace_node(entries_.iterator_to(from), to);
        if (lastPlaced_ == &from) {
            lastPlaced_ = &to;
        }
    };
    if (nodes != nullptr) {
        nodes_.shrinkInto(std::move(nodes), [&moveEntry](Node& from, Node& to) {
            to.text = from.text;
            moveEntry(from, to);
        });
    }
    if (textNodes != nullptr) {
        textNodes_.shrinkInto(std::move(textNodes), [&moveEntry](TextNode& from, TextNode& to) {
            to.ownText = std::move(from.ownText);
            to.text = &to.ownText;
            moveEntry(from, to);
        });
    }
    if (levels != nullptr) {
        const Level* const oldLevels = levels_.last();
        Level* const newLevels = levels.get();
        const auto moved = [&](const Level* level) {
            return levels_.isInLast(level) ? newLevels + (level - oldLevels) : level;
        };
        for (Node& node : entries_) {
            node.key.outer = moved(node.key.outer);
        }
        lastOuter_ = moved(lastOuter_);
        levels_.shrinkInto(std::move(levels), [&moved](const Level& from, Level& to) {
            to = {moved(from.outer), from.index, from.depth};
        });
    }
}

ValueMap::Key ValueMap::keyOf(const rules::IIdentifier& identifier) {
    const std::vector<int>& indices = identifier.getIndices();
    ZEBIdentifier::checkIndices(indices);
    if (paths_ == nullptr) {
        paths_ = std::make_shared<FieldPathTable>();
    }
    const FieldPathTable::Entry& path = paths_->intern(identifier.getName());

    // The outer levels are all but the innermost index. Walking the last chain outwards, the last difference met is
    // the outermost one; the levels beyond it are shared.
    const std::size_t depth = indices.size() - 1;
    std::size_t shared = lastOuter_ != nullptr ? lastOuter_->depth : 0;
    const Level* outer = lastOuter_;
    for (const Level* level = lastOuter_; level != nullptr; level = level->outer) {
        const std::size_t position = level->depth - 1;
        if (position >= depth || level->index != indices[position]) {
            shared = position;
            outer = level->outer;
        }
    }
    for (std::size_t position = shared; position < depth; ++position) {
        outer = addLevel(outer, indices[position]);
    }
    lastOuter_ = outer;
    return {&path, outer, indices.back(), identifier.getUsbNr()};
}

const ValueMap::Level* ValueMap::addLevel(const Level* outer, int index) {
    levels_.reserve();
    Level& level = levels_.take();
    level = {outer, index, outer != nullptr ? outer->depth + 1 : 1};
    return &level;
}

// Chunks

template <typename T>
ValueMap::Chunks<T>::Chunks(Chunks&& other) noexcept
    : chunks_(std::move(other.chunks_)),
      usedOfLast_(std::exchange(other.usedOfLast_, 0)),
      sizeOfLast_(std::exchange(other.sizeOfLast_, 0)) {
    other.chunks_.clear();
}

template <typename T>
ValueMap::Chunks<T>& ValueMap::Chunks<T>::operator=(Chunks&& other) noexcept {
    if (this != &other) {
        chunks_ = std::move(other.chunks_);
        other.chunks_.clear();
        usedOfLast_ = std::exchange(other.usedOfLast_, 0);
        sizeOfLast_ = std::exchange(other.sizeOfLast_, 0);
    }
    return *this;
}

// Each chunk is half as large again as the one before, up to a size that costs little to leave unused: on average a map
// leaves about a sixth of its room unused, where doubling would leave a quarter. The first chunk makes room for the
// pointers to the next few, so that a small map allocates nothing more for them.
template <typename T>
void ValueMap::Chunks<T>::reserve() {
    constexpr std::uint32_t firstChunk = 8;
    constexpr std::uint32_t largestChunk = 4'096;
    constexpr std::size_t firstChunks = 4;
    if (usedOfLast_ < sizeOfLast_) {
        return;
    }
    if (chunks_.capacity() == 0) {
        chunks_.reserve(firstChunks);
    }
    const std::uint32_t size =
        chunks_.empty() ? firstChunk : std::clamp(sizeOfLast_ + sizeOfLast_ / 2, firstChunk, largestChunk);
    chunks_.push_back(std::make_unique_for_overwrite<T[]>(size));
    usedOfLast_ = 0;
    sizeOfLast_ = size;
}

template <typename T>
std::unique_ptr<T[]> ValueMap::Chunks<T>::roomToShrink() const {
    // Less would not pay for the allocation and the moves.
    constexpr std::size_t leastRoomGivenBack = 256;
    if ((sizeOfLast_ - usedOfLast_) * sizeof(T) < leastRoomGivenBack) {
        return nullptr;
    }
    return std::make_unique_for_overwrite<T[]>(usedOfLast_);
}

template <typename T>
template <typename Move>
void ValueMap::Chunks<T>::shrinkInto(std::unique_ptr<T[]> room, Move move) noexcept {
    T* const objects = last();
    for (std::uint32_t i = 0; i < usedOfLast_; ++i) {
        move(objects[i], room[i]);
    }
    chunks_.back() = std::move(room);
    sizeOfLast_ = usedOfLast_;
}

template <typename T>
bool ValueMap::Chunks<T>::isInLast(const T* object) const noexcept {
    if (chunks_.empty()) {
        return false;
    }
    const T* const first = last();
    return !std::less<>()(object, first) && std::less<>()(object, first + usedOfLast_);
}

template <typename T>
void ValueMap::Chunks<T>::clear() noexcept {
    chunks_.clear();
    usedOfLast_ = 0;
    sizeOfLast_ = 0;
}

bool operator==(const ValueMap& a, const ValueMap& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.first == y.first && x.second == y.second;
           });
}

}  // namespace tavo::zeb2
