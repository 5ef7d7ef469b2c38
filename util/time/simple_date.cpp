#include "util/time/simple_date.h"

#include "util/text/conversions.h"
#include "util/text/utf8_strings.h"
#include "util/time/calendar.h"
#include "util/time/clock.h"
#include "util/time/time_pattern.h"

namespace tavo::util {
namespace {

constexpr std::int64_t daysIn400Years = 146'097;

SimpleDate dateOfDay(std::int64_t number) {
    // From an estimate that is never too early, back to the year and month that begin on or before the day.
    auto year = static_cast<int>(number * 400 / daysIn400Years + 2);
    while (dayNumber(year, 1, 1) > number) {
        --year;
    }
    int month = 12;
    while (dayNumber(year, month, 1) > number) {
        --month;
    }
    return {year, month, static_cast<int>(number - dayNumber(year, month, 0))};
}

}  // namespace

void SimpleDate::setToday() {
    const std::tm now = localNow().fields;
    *this = SimpleDate(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

std::int64_t SimpleDate::dayNumber() const {
    return util::dayNumber(year_, month_, day_);
}

std::int64_t SimpleDate::dayOfYear() const {
    return std::int64_t{daysBeforeMonth(month_, year_)} + day_;
}

std::int64_t SimpleDate::toMilliseconds() const {
    return daysToMilliseconds(dayNumber());
}

void SimpleDate::setMilliseconds(std::int64_t milliseconds) {
    *this = dateOfDay(millisecondsToDays(milliseconds));
}

void SimpleDate::addDays(std::int64_t days) {
    setMilliseconds(toMilliseconds() + daysToMilliseconds(days));
}

void SimpleDate::subtractDays(std::int64_t days) {
    setMilliseconds(toMilliseconds() - daysToMilliseconds(days));
}

void SimpleDate::add(int year, int month, int day) {
    addDays(util::dayNumber(year, month, day));
}

void SimpleDate::subtract(int year, int month, int day) {
    subtractDays(util::dayNumber(year, month, day));
}

SimpleDate& SimpleDate::operator+=(int days) {
    addDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

SimpleDate& SimpleDate::operator+=(const SimpleDate& other) {
    addDays(other.dayNumber());
    return *this;
}

SimpleDate& SimpleDate::operator-=(const SimpleDate& other) {
    subtractDays(other.dayNumber());
    return *this;
}

void SimpleDate::fromString(std::string_view text) {
    std::string rest(text);
    const int day = lexicalCast<int>(utf8str::nextToken(rest, dateSeparator));
    const int month = lexicalCast<int>(utf8str::nextToken(rest, dateSeparator));
    *this = SimpleDate(lexicalCast<int>(rest), month, day);
}

std::string SimpleDate::toString() const {
    return format("%F");
}

std::string SimpleDate::format(std::string_view pattern) const {
    const std::string separator(dateSeparator);
    const std::string day = paddedNumber(day_, 2);
    const std::string month = paddedNumber(month_, 2);
    const std::string shortYear = paddedNumber(year_ % 100, 2);
    const std::string year = paddedNumber(year_, 4);
    return expandPattern(pattern, {
                                      {"%C", paddedNumber(year_ / 100, 2)},
                                      {"%d", day},
                                      {"%D", day + separator + month + separator + shortYear},
                                      {"%e", std::to_string(month_)},
                                      {"%F", day + separator + month + separator + year},
                                      {"%m", month},
                                      {"%y", shortYear},
                                      {"%Y", year},
                                  });
}

}  // namespace tavo::util
