#pragma once

namespace varnekrules_54_0 {

/// How a range without years is read when its end lies before its start, as in 01.10-31.03.
enum class YearCrossing { None = 0, EndInNextYear = 1, StartInPreviousYear = 2 };

}  // namespace varnekrules_54_0
