#pragma once

namespace varnekrules_54_0 {

/// A unit of the calendar or the clock. Any code that is not listed counts as `Second`.
enum class CalendarField { Year = 1, Month = 2, Day = 5, Hour = 11, Minute = 12, Second = 13 };

}  // namespace varnekrules_54_0
