#pragma once

#include "rules/values/date/time_point.h"

namespace varnekrules_54_0 {

/// UTC plus one hour, and one more from the last Sunday of March to the last Sunday of October, 01:00 UTC each.
/// The process's time zone plays no part.
TimePoint toGermanLocalTime(TimePoint utc);
Date germanLocalDate(TimePoint utc);

/// The current German time in whole seconds. Throws `std::runtime_error` when the clock cannot be read.
TimePoint germanLocalNow();
Date germanLocalToday();
int currentYear();

/// The latest year that ends in the two digits and is not after `thisYear`.
int expandTwoDigitYear(int twoDigitYear, int thisYear = currentYear());

}  // namespace varnekrules_54_0
