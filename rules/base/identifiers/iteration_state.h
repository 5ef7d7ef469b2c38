#pragma once

#include <span>
#include <string>
#include <utility>

#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

/// One point of an iteration over repeated data: where a rule is being evaluated.
class IterationState {
public:
    IterationState() = default;
    /// `indices` holds the USB number and then one index per level. A level that is iterated by key holds
    /// `keyLevelIndex`, and `key` is its current value. `enclosing` is borrowed, also by every copy.
    explicit IterationState(IndexVector indices, std::string key = {}, const IterationState* enclosing = nullptr)
        : indices_(std::move(indices)), key_(std::move(key)), enclosing_(enclosing) {}

    const IndexVector& getIndices() const { return indices_; }
    /// Not range-checked.
    int getIndex(std::size_t position) const { return indices_[position]; }
    int getLastIndex() const { return indices_.back(); }
    const std::string& getKey() const { return key_; }
    const IterationState* getEnclosing() const { return enclosing_; }
    bool isEmpty() const { return indices_.empty() && key_.empty(); }

    void swap(IterationState& other) noexcept { std::swap(*this, other); }

private:
    IndexVector indices_;
    std::string key_;
    const IterationState* enclosing_ = nullptr;
};

/// An element of a state's indices. Throws `std::invalid_argument` when they are too few.
int stateIndexAt(std::span<const int> stateIndices, std::size_t position);

/// The instance of a field at the position of `state`. Without a semantic index of its own it takes the key of the
/// state's key level, if there is one. Throws `std::invalid_argument` for a state without indices.
RtInternalIdentifier makeInternalIdentifier(std::string name, const IterationState& state, std::string suffix = {},
                                            SemanticIndexSpec semanticIndexSpec = {});

}  // namespace varnekrules_54_0
