#pragma once

#include <set>
#include <utility>

namespace varnekrules_54_0 {

/// Whether the numbers are 1 to n for some n above 0.
inline bool areConsecutive(const std::set<int>& numbers) {
    return !numbers.empty() && *numbers.begin() == 1 && std::cmp_equal(*numbers.rbegin(), numbers.size());
}

}  // namespace varnekrules_54_0
