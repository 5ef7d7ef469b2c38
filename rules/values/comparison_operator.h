#pragma once

namespace varnekrules_54_0 {

/// The operator of a comparison in a rule.
enum class ComparisonOperator {
    Greater = 0,
    NotEqual = 1,
    Less = 2,
    Equal = 3,
    GreaterOrEqual = 4,
    LessOrEqual = 5,
    // The tolerance comparisons, for numbers only.
    DiffersByMoreThan10 = 8,
    DiffersByMoreThan5 = 9,
    DiffersByMoreThan2 = 10,
    DiffersByMoreThan1 = 11,
    // For a text and a pattern only.
    DoesNotMatch = 12,
};

}  // namespace varnekrules_54_0
