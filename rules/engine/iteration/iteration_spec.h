#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/iteration_state.h"

namespace varnekrules_54_0 {

class FeldWerteSpeicher;
class IterationStateIterator;
class LayerIndexSets;

/// Picks the states that an iteration visits.
class IterationPredicate {
public:
    virtual ~IterationPredicate() = default;

    /// The state and its enclosing state are valid only during the call.
    virtual bool test(const IterationState& state) const = 0;
};

/// The range of an iteration: one closed interval per level, the USB number first and the Zeile last. The first level
/// that starts with `keyLevelIndex` is the key level, which runs over key values and not over numbers.
///
/// A spec borrows its store, filter and predicate. One that has none of them may be shared by all runs. Every
/// constructor throws `std::invalid_argument` unless `start` and `end` have the same length, and not 0; an operation on
/// a level that does not exist throws `std::out_of_range`.
class IterationSpec {
public:
    IterationSpec(IndexVector start, IndexVector end);
    /// Skips indices without data, whatever the index at `filterLevel` (0 is the LfdNummer; -1 is none).
    IterationSpec(IndexVector start, IndexVector end, const LayerIndexSets& filter, int filterLevel);
    /// The key level runs over the keys of the groups with these paths.
    IterationSpec(IndexVector start, IndexVector end, std::vector<std::string> keyFieldNames,
                  const FeldWerteSpeicher& store);
    IterationSpec(IndexVector start, IndexVector end, const LayerIndexSets& filter,
                  std::vector<std::string> keyFieldNames, const FeldWerteSpeicher& store);
    /// Visits the states that the predicate, if any, accepts; it sees a copy of `enclosing` as their enclosing state.
    IterationSpec(IndexVector start, IndexVector end, const IterationPredicate* predicate,
                  const IterationState& enclosing);

    IterationStateIterator iterator() const;
    /// The first state; of an empty iteration, its start with the index 1 at the key level.
    IterationState firstState() const;

    std::size_t levelCount() const { return end_.size(); }
    const IndexVector& getStart() const { return start_; }
    const IndexVector& getEnd() const { return end_; }
    int getFilterLevel() const { return filterLevel_; }

    /// The product of the lengths of all intervals. It saturates at the largest int, so counts can safely be added.
    std::int64_t combinationCount() const;
    /// Whether the intervals that are not empty have more than 100 combinations.
    bool isLarge() const;
    /// Answers whether the filter is used.
    bool useFilterIfLarge(const LayerIndexSets& filter);

    /// Lowers the end of a level to `max`, but not below its start. Answers whether the end lay beyond `max`; a level
    /// with a single value is left alone.
    bool limitEnd(std::size_t level, int max);
    void setStart(std::size_t level, int value) { start_[checked(level)] = value; }
    void setEnd(std::size_t level, int value) { end_[checked(level)] = value; }
    /// Narrows a level to one value, unless that is `anyIndex`. False when the value lies outside the level.
    bool pinLevel(std::size_t level, int value);
    /// Pins the levels after the USB number in turn, up to the first that fails.
    bool restrictTo(std::span<const int> indices);
    /// Unless it is empty, this becomes the only value of the key level.
    void setFixedKey(std::string key) { fixedKey_ = std::move(key); }

private:
    friend class IterationStateIterator;

    std::size_t checked(std::size_t level) const;
    std::int64_t lengthOf(std::size_t level) const { return std::int64_t{end_[level]} - start_[level] + 1; }
    /// The product of the lengths of the levels, each taken as at least `shortest`, saturated to the range of int.
    std::int64_t productOfLengths(std::int64_t shortest) const;

    IndexVector start_;
    IndexVector end_;
    int keyLevel_;
    int filterLevel_ = -1;
    const LayerIndexSets* filter_ = nullptr;
    const FeldWerteSpeicher* store_ = nullptr;
    std::vector<std::string> keyFieldNames_;
    std::string fixedKey_;
    const IterationPredicate* predicate_ = nullptr;
    std::shared_ptr<const IterationState> enclosing_;
};

/// Walks its own copy of a spec like an odometer, the last level fastest.
///
/// A filter applies only when a level moves on. The first index of each level is visited whether or not it has data,
/// so that a rule about an empty group is still evaluated once.
class IterationStateIterator {
public:
    explicit IterationStateIterator(const IterationSpec& spec);

    bool hasNext() const { return hasNext_; }
    /// Throws `std::runtime_error` when there is no further state.
    IterationState next();

private:
    enum class Mode { Reset, Increment };

    /// Moves on to the next combination; false when there is none.
    bool increment();
    /// Moves a level to its first or next value for which the deeper levels have a combination, and resets those.
    bool advance(std::size_t level, Mode mode);
    bool advanceLevel(std::size_t level, Mode mode);
    bool advanceKey(std::size_t level, Mode mode);
    std::vector<std::string> computeKeyValues() const;
    bool passesFilter(std::size_t level) const;
    bool hasKeyLevel() const { return spec_.keyLevel_ >= 0; }
    IterationState currentState(const IterationState* enclosing) const;

    IterationSpec spec_;
    IndexVector current_;
    std::vector<std::string> keyValues_;
    std::size_t currentKey_ = 0;  ///< Position in `keyValues_`.
    bool hasNext_;
};

}  // namespace varnekrules_54_0
