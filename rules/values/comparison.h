#pragma once

#include <string_view>

#include "rules/values/comparison_operator.h"
#include "rules/values/date/time_point.h"
#include "rules/values/date/zeb_date_range.h"
#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/validation_result.h"

// An operator that is unknown, or does not apply to the type of its operands, is a fault of the generated rules: the
// comparisons throw `std::runtime_error` for it.

namespace varnekrules_54_0 {

/// `False` when an operand is NaN or invalid or the values do not satisfy the operator; `Unknown` when they do, but
/// an operand may move in a direction that would undo it; else `True`.
ValidationResult evaluateNumberComparison(ComparisonOperator op, const ZEBRationalNumber& a,
                                          const ZEBRationalNumber& b);

/// Whether two different numbers stay apart: `Unknown` when one may move towards the other, else `True`.
ValidationResult uncertainOrTrue(const ZEBRationalNumber& a, const ZEBRationalNumber& b);

/// False, whatever the operator, when an operand is not-a-date-time.
bool evaluateDateComparison(ComparisonOperator op, TimePoint a, TimePoint b);

/// `Equal` (at both ends) and `NotEqual` (at either end) only. A missing end is neither; the marks are ignored.
bool evaluateDateRangeComparison(ComparisonOperator op, const ZEBDateRange& a, const ZEBDateRange& b);

/// `Equal` and `NotEqual` only. False, whatever the operator, when a text is empty.
bool evaluateStringComparison(ComparisonOperator op, std::string_view a, std::string_view b);

}  // namespace varnekrules_54_0
