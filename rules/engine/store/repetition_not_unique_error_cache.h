#pragma once

#include <map>

#include "rules/base/identifiers/index_vector.h"

namespace varnekrules_54_0 {

/// The rows that repeat another row, each named by its USB number and indices. Finding them compares every row with
/// every other, so a rule does it once per run and keeps the answer here.
class RepetitionNotUniqueErrorCache {
public:
    /// Notes that the two rows repeat each other.
    void addPair(const IndexVector& a, const IndexVector& b) {
        repeats_[a].insert({a, b});
        repeats_[b].insert({a, b});
    }
    bool contains(const IndexVector& row) const { return repeats_.contains(row); }

    bool isFilled() const { return filled_; }
    void setFilled(bool filled) { filled_ = filled; }

    void clear() {
        repeats_.clear();
        filled_ = false;
    }

private:
    std::map<IndexVector, IndexVectorSet> repeats_;
    bool filled_ = false;
};

}  // namespace varnekrules_54_0
