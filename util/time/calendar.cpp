#include "util/time/calendar.h"

#include <algorithm>
#include <numeric>

namespace tavo::util {
namespace {

constexpr int monthLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::int64_t mostDays = 50'000'000'000;

}  // namespace

bool isLeapYear(int year) {
    return year >= 1 && year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int daysBeforeMonth(int month, int year) {
    const int fullMonths = std::clamp(month, 1, 13) - 1;
    const int leapDay = fullMonths >= 2 && isLeapYear(year) ? 1 : 0;
    return std::accumulate(monthLengths, monthLengths + fullMonths, leapDay);
}

std::int64_t dayNumber(int year, int month, int day) {
    const std::int64_t years = std::int64_t{year} - 1;
    return 365 * years + years / 4 - years / 100 + years / 400 + daysBeforeMonth(month, year) + day;
}

std::int64_t daysToMilliseconds(std::int64_t days) {
    return std::clamp(days, -mostDays, mostDays) * millisecondsPerDay;
}

std::int64_t millisecondsToDays(std::int64_t milliseconds) {
    return milliseconds / millisecondsPerDay;
}

TimeParts splitMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < 0 || milliseconds >= millisecondsPerDay) {
        return {};
    }
    const auto count = static_cast<int>(milliseconds);
    return {count / 3'600'000, count / 60'000 % 60, count / 1000 % 60, count % 1000};
}

TimeParts splitSeconds(int seconds) {
    return splitMilliseconds(std::int64_t{seconds} * 1000);
}

}  // namespace tavo::util
