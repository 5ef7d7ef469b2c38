/*
 * Walks the index combinations of a multi-level range by recursion: `advance` moves one level and
 * resets the deeper ones, trying further values until these have a combination, and past the last
 * level the predicate decides. One level can run over key strings in place of numbers. The
 * iterator works on its own copy of the spec and searches one state ahead, so `hasNext` only reads
 * a flag.
 */
#include "rules/engine/iteration/iteration_spec.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "rules/engine/store/feld_werte_speicher.h"
#include "rules/engine/store/layer_index_sets.h"

namespace varnekrules_54_0 {
namespace {

/// Up to this many combinations, visiting them all is no dearer than filtering them.
constexpr std::int64_t maxUnfilteredCombinations = 100;

/// `count` must be saturated already.
std::int64_t saturatedProduct(std::int64_t count, std::int64_t length) {
    constexpr std::int64_t limit = std::numeric_limits<int>::max();
    // Both factors are at most 2147483647, so the product fits in 64 bits before it is cut. A
    // count of 2147483647 times a length of 10 stays 2147483647.
    return std::min(count * std::min(length, limit), limit);
}

}  // namespace

// The key level is looked up in the member `start_`, because the parameter has been moved from by
// then; this relies on the order in which the members are declared. Later changes to the start do
// not move the key level.
IterationSpec::IterationSpec(IndexVector start, IndexVector end)
    : start_(std::move(start)), end_(std::move(end)), keyLevel_(indexOf(start_, keyLevelIndex)) {
    if (start_.empty() || start_.size() != end_.size()) {
        throw std::invalid_argument("Internal error: an iteration needs a start and an end for each of its levels!");
    }
}

IterationSpec::IterationSpec(IndexVector start, IndexVector end, const LayerIndexSets& filter, int filterLevel)
    : IterationSpec(std::move(start), std::move(end)) {
    filter_ = &filter;
    filterLevel_ = filterLevel;
}

IterationSpec::IterationSpec(IndexVector start, IndexVector end, std::vector<std::string> keyFieldNames,
                             const FeldWerteSpeicher& store)
    : IterationSpec(std::move(start), std::move(end)) {
    keyFieldNames_ = std::move(keyFieldNames);
    store_ = &store;
}

IterationSpec::IterationSpec(IndexVector start, IndexVector end, const LayerIndexSets& filter,
                             std::vector<std::string> keyFieldNames, const FeldWerteSpeicher& store)
    : IterationSpec(std::move(start), std::move(end), std::move(keyFieldNames), store) {
    filter_ = &filter;
}

IterationSpec::IterationSpec(IndexVector start, IndexVector end, const IterationPredicate* predicate,
                             const IterationState& enclosing)
    : IterationSpec(std::move(start), std::move(end)) {
    if (predicate != nullptr) {
        predicate_ = predicate;
        enclosing_ = std::make_shared<IterationState>(enclosing);
    }
}

IterationStateIterator IterationSpec::iterator() const {
    return IterationStateIterator(*this);
}

IterationState IterationSpec::firstState() const {
    if (IterationStateIterator states = iterator(); states.hasNext()) {
        return states.next();
    }
    IndexVector indices = start_;
    if (keyLevel_ >= 0) {
        indices[keyLevel_] = 1;
    }
    return IterationState(std::move(indices));
}

std::int64_t IterationSpec::combinationCount() const {
    return productOfLengths(0);
}

bool IterationSpec::isLarge() const {
    // Empty levels count as 1 here: lengths of 0, 20 and 6 give 120, which is large, although
    // `combinationCount` is 0.
    return productOfLengths(1) > maxUnfilteredCombinations;
}

bool IterationSpec::useFilterIfLarge(const LayerIndexSets& filter) {
    const bool large = isLarge();
    if (large) {
        filter_ = &filter;
    }
    return large;
}

bool IterationSpec::limitEnd(std::size_t level, int max) {
    if (start_[checked(level)] == end_[level] || end_[level] <= max) {
        return false;
    }
    // With a `max` of 4, the interval 1 to 10 becomes 1 to 4, and 6 to 10 becomes 6 to 6, so that
    // its first index is still visited.
    end_[level] = std::max(max, start_[level]);
    return true;
}

bool IterationSpec::pinLevel(std::size_t level, int value) {
    if (value == anyIndex) {
        return true;
    }
    if (value < start_[checked(level)] || value > end_[level]) {
        return false;
    }
    start_[level] = end_[level] = value;
    return true;
}

bool IterationSpec::restrictTo(std::span<const int> indices) {
    for (std::size_t position = 0; position < indices.size(); ++position) {
        if (!pinLevel(position + 1, indices[position])) {
            return false;
        }
    }
    return true;
}

std::int64_t IterationSpec::productOfLengths(std::int64_t shortest) const {
    std::int64_t count = 1;
    for (std::size_t level = 0; level < levelCount(); ++level) {
        count = saturatedProduct(count, std::max(lengthOf(level), shortest));
    }
    return count;
}

std::size_t IterationSpec::checked(std::size_t level) const {
    if (level >= levelCount()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return level;
}

// The initialiser of `hasNext_` already searches for the first state. It reads the spec and writes
// the indices and keys, so that member must stay declared last.
IterationStateIterator::IterationStateIterator(const IterationSpec& spec)
    : spec_(spec), current_(spec_.start_), hasNext_(advance(0, Mode::Reset)) {}

IterationState IterationStateIterator::next() {
    if (!hasNext_) {
        throw std::runtime_error("NoSuchElement");
    }
    // The state has to be taken before `increment`, which overwrites the indices and the key
    // position.
    IterationState state = currentState(nullptr);
    hasNext_ = increment();
    return state;
}

// An outer level moves only when the levels after it are exhausted: with the intervals 1 to 2 and
// 1 to 3, the state (1, 3) is followed by (2, 1).
bool IterationStateIterator::increment() {
    for (std::size_t level = current_.size(); level-- > 0;) {
        if (advance(level, Mode::Increment)) {
            return true;
        }
    }
    return false;
}

bool IterationStateIterator::advance(std::size_t level, Mode mode) {
    if (level == current_.size()) {
        return spec_.predicate_ == nullptr || spec_.predicate_->test(currentState(spec_.enclosing_.get()));
    }
    return std::cmp_equal(level, spec_.keyLevel_) ? advanceKey(level, mode) : advanceLevel(level, mode);
}

bool IterationStateIterator::advanceLevel(std::size_t level, Mode mode) {
    // In 64 bits, since a range may end at the largest int.
    const std::int64_t first = mode == Mode::Reset ? spec_.start_[level] : std::int64_t{current_[level]} + 1;
    for (std::int64_t index = first; index <= spec_.end_[level]; ++index) {
        current_[level] = static_cast<int>(index);
        // The mode holds for the whole loop, so a reset also leaves unfiltered the later indices
        // it tries when the deeper levels have no combination.
        if ((mode == Mode::Reset || passesFilter(level)) && advance(level + 1, Mode::Reset)) {
            return true;
        }
    }
    return false;
}

bool IterationStateIterator::advanceKey(std::size_t level, Mode mode) {
    if (mode == Mode::Reset) {
        // The keys are collected for the indices that `current_` holds now, so they must be
        // fetched again whenever an outer level has moved.
        keyValues_ = computeKeyValues();
    }
    for (currentKey_ = mode == Mode::Reset ? 0 : currentKey_ + 1; currentKey_ < keyValues_.size(); ++currentKey_) {
        if (advance(level + 1, Mode::Reset)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> IterationStateIterator::computeKeyValues() const {
    if (!spec_.fixedKey_.empty()) {
        return {spec_.fixedKey_};
    }
    // With neither a fixed key nor a store, the key level has no values and the iteration is
    // empty.
    if (spec_.store_ == nullptr) {
        return {};
    }
    return spec_.store_->collectKeyValues(spec_.keyFieldNames_, current_);
}

bool IterationStateIterator::passesFilter(std::size_t level) const {
    if (spec_.filter_ == nullptr) {
        return true;
    }
    IndexVector prefix = sliceIndexVector(current_, 0, level + 1);
    if (!hasKeyLevel()) {
        return spec_.filter_->containsPrefix(std::move(prefix), spec_.filterLevel_);
    }
    // With the key level at 2, the prefix for level 1 has two entries and does not reach it, while
    // the one for level 3 has four and gets `semanticIndex` as its entry 2.
    if (std::cmp_less(spec_.keyLevel_, prefix.size())) {
        prefix[spec_.keyLevel_] = semanticIndex;
    }
    // The filter counts its levels from the one after the USB number, so key level 2 is its level
    // 1. `filterLevel_` plays no part in this case.
    return spec_.filter_->containsPrefix(std::move(prefix), spec_.keyLevel_ - 1);
}

IterationState IterationStateIterator::currentState(const IterationState* enclosing) const {
    return IterationState(current_, hasKeyLevel() ? keyValues_[currentKey_] : std::string(), enclosing);
}

}  // namespace varnekrules_54_0
