#pragma once

#include "rules/values/date/calendar_field.h"
#include "rules/values/date/time_point.h"
#include "rules/values/number/rational_number.h"

namespace varnekrules_54_0 {

inline constexpr int minYear = 1400;
inline constexpr int maxYear = 9999;
/// The year of a date or time that names none.
inline constexpr int epochYear = 1970;

constexpr bool isLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

/// The length of a month from 1 to 12.
int daysInMonth(int month, bool leapYear);
Date endOfMonth(Date date);

/// Whether the numbers, which may be any, name a real day or time.
bool isCalendarDate(int day, int month, int year);
bool isDayOfMonth(int day, int month, bool leapYear);
bool isTimeOfDay(int hour, int minute, int second);

/// Midnight of that day, or not-a-date-time when the calendar has no such day.
TimePoint makeDate(int day, int month, int year);
/// That time on 1 January 1970, or not-a-date-time when the clock has no such time.
TimePoint makeTime(int hour, int minute, int second);
/// The date of one time point with the time of day of another; not-a-date-time when either is.
TimePoint combineDateAndTime(TimePoint dateSource, TimePoint timeSource);

/// Moves a time point. A move by months keeps the day as far as the target month has it; a move by years also keeps
/// the last day of February the last. Throws `boost::gregorian::bad_year` when the result is outside the calendar.
TimePoint addToTime(TimePoint time, int amount, CalendarField field);

/// The whole units between two real time points, positive when `to` is the later.
RationalNumber timeDifference(TimePoint from, TimePoint to, CalendarField field);

}  // namespace varnekrules_54_0
