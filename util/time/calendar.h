#pragma once

#include <cstdint>

// The proleptic Gregorian calendar in day numbers, and the day in milliseconds. No argument is checked.

namespace tavo::util {

inline constexpr std::int64_t millisecondsPerDay = 86'400'000;

/// No year below 1 is a leap year.
bool isLeapYear(int year);
/// 0 for a month below 2, the whole year for a month above 12.
int daysBeforeMonth(int month, int year);
/// 1 January of the year 1 is day 1.
std::int64_t dayNumber(int year, int month, int day);

/// Saturates at some hundred million years, so that the sum or difference of two results cannot overflow.
std::int64_t daysToMilliseconds(std::int64_t days);
std::int64_t millisecondsToDays(std::int64_t milliseconds);

/// A time of day, taken apart.
struct TimeParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;
};

/// All parts are 0 for a count that lies outside one day.
TimeParts splitMilliseconds(std::int64_t milliseconds);
TimeParts splitSeconds(int seconds);

}  // namespace tavo::util
