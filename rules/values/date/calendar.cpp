#include "rules/values/date/calendar.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace varnekrules_54_0 {
namespace {

using boost::posix_time::seconds;

constexpr int monthsPerYear = 12;

/// The length of a unit from the day downwards.
std::int64_t secondsPer(CalendarField field) {
    switch (field) {
        case CalendarField::Day: return 86'400;
        case CalendarField::Hour: return 3'600;
        case CalendarField::Minute: return 60;
        default: return 1;
    }
}

/// Counts from January of the year 0.
int monthIndex(Date date) {
    return date.year() * monthsPerYear + date.month() - 1;
}

// The date library would let a year wrap at 16 bits, and ticks at 64; so both moves test their range themselves.

TimePoint addMonths(TimePoint time, std::int64_t months, bool keepEndOfMonth) {
    const Date date = time.date();
    const std::int64_t index = monthIndex(date) + months;
    if (index / monthsPerYear < minYear || index / monthsPerYear > maxYear) {
        throw boost::gregorian::bad_year();
    }
    const auto year = static_cast<int>(index / monthsPerYear);
    const auto month = static_cast<int>(index % monthsPerYear) + 1;
    const int lastDay = daysInMonth(month, isLeapYear(year));
    const int day = keepEndOfMonth && date == endOfMonth(date) ? lastDay : std::min<int>(date.day(), lastDay);
    return {Date(year, month, day), time.time_of_day()};
}

TimePoint addSeconds(TimePoint time, std::int64_t amount) {
    const TimePoint first(Date(minYear, 1, 1));
    const TimePoint last(Date(maxYear, 12, 31), {23, 59, 59});
    const std::int64_t sinceFirst = (time - first).total_seconds() + amount;
    if (sinceFirst < 0 || sinceFirst > (last - first).total_seconds()) {
        throw boost::gregorian::bad_year();
    }
    return time + seconds(amount);
}

/// Years or months. The only move tried is the one into the year or month of `later`, which is within the calendar.
int wholeUnits(TimePoint earlier, TimePoint later, CalendarField field) {
    const int units = field == CalendarField::Year ? later.date().year() - earlier.date().year()
                                                   : monthIndex(later.date()) - monthIndex(earlier.date());
    return later < addToTime(earlier, units, field) ? units - 1 : units;
}

}  // namespace

int daysInMonth(int month, bool leapYear) {
    static constexpr std::array<int, monthsPerYear> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leapYear ? 29 : lengths.at(month - 1);
}

Date endOfMonth(Date date) {
    return date.end_of_month();
}

bool isCalendarDate(int day, int month, int year) {
    return year >= minYear && year <= maxYear && isDayOfMonth(day, month, isLeapYear(year));
}

bool isDayOfMonth(int day, int month, bool leapYear) {
    return month >= 1 && month <= monthsPerYear && day >= 1 && day <= daysInMonth(month, leapYear);
}

bool isTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

TimePoint makeDate(int day, int month, int year) {
    return isCalendarDate(day, month, year) ? TimePoint(Date(year, month, day)) : notADateTime;
}

TimePoint makeTime(int hour, int minute, int second) {
    return isTimeOfDay(hour, minute, second) ? TimePoint(Date(epochYear, 1, 1), {hour, minute, second}) : notADateTime;
}

TimePoint combineDateAndTime(TimePoint dateSource, TimePoint timeSource) {
    if (dateSource == notADateTime || timeSource == notADateTime) {
        return notADateTime;
    }
    return {dateSource.date(), timeSource.time_of_day()};
}

TimePoint addToTime(TimePoint time, int amount, CalendarField field) {
    if (time == notADateTime) {
        return time;
    }
    switch (field) {
        case CalendarField::Year: return addMonths(time, std::int64_t{amount} * monthsPerYear, /*keepEndOfMonth=*/true);
        case CalendarField::Month: return addMonths(time, amount, /*keepEndOfMonth=*/false);
        default: return addSeconds(time, amount * secondsPer(field));
    }
}

RationalNumber timeDifference(TimePoint from, TimePoint to, CalendarField field) {
    if (field == CalendarField::Year || field == CalendarField::Month) {
        return to < from ? -wholeUnits(to, from, field) : wholeUnits(from, to, field);
    }
    return {(to - from).total_seconds() / secondsPer(field), 1};
}

}  // namespace varnekrules_54_0
