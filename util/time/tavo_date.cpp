#include "util/time/tavo_date.h"

#include <cstdio>
#include <cstdlib>

#include <boost/numeric/conversion/cast.hpp>

#include "util/text/strings.h"
#include "util/time/calendar.h"
#include "util/time/clock.h"

namespace tavo::util {
namespace {

// Date and time come from the same reading, so that they belong together around midnight.
TavoDate now() {
    const std::tm local = localNow().fields;
    return {SimpleDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
            SimpleTime(local.tm_hour, local.tm_min, local.tm_sec, currentMilliseconds())};
}

}  // namespace

TavoDate::TavoDate() : TavoDate(now()) {}

TavoDate::TavoDate(std::string_view text) : SimpleDate(0, 0, 0), SimpleTime(0, 0, 0, 0) {
    const auto [date, time] = splitAtFirst(" ", text);
    SimpleDate::fromString(date);
    if (!time.empty()) {
        SimpleTime::fromString(time);
    }
}

void TavoDate::setNow() {
    *this = now();
}

void TavoDate::add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
    addDays(SimpleTime::add(hours, minutes, seconds, milliseconds));
    SimpleDate::add(years, months, days);
}

void TavoDate::subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds) {
    addDays(SimpleTime::subtract(hours, minutes, seconds, milliseconds));
    SimpleDate::subtract(years, months, days);
}

DateDifference TavoDate::difference(const TavoDate& other) const {
    const std::int64_t distance = std::abs(toMilliseconds() - other.toMilliseconds());
    const TimeParts rest = splitMilliseconds(distance % millisecondsPerDay);
    return {.positive = *this >= other,
            .days = boost::numeric_cast<int>(millisecondsToDays(distance)),
            .hours = rest.hours,
            .seconds = rest.seconds,
            .minutes = rest.minutes,
            .milliseconds = rest.milliseconds};
}

TavoDate& TavoDate::operator+=(int days) {
    addDays(days);
    return *this;
}

TavoDate& TavoDate::operator-=(int days) {
    subtractDays(days);
    return *this;
}

std::string TavoDate::toString() const {
    return SimpleTime::toString() + ' ' + SimpleDate::toString();
}

std::string TavoDate::format(std::string_view pattern) const {
    return SimpleDate::format(SimpleTime::format(replaceAll(pattern, "%c", toString())));
}

bool TavoDate::parseCompact(std::string_view text) {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    if (std::sscanf(std::string(text).c_str(), "%4d%2d%2d%2d%2d%2d", &year, &month, &day, &hour, &minute, &second) ==
        EOF) {
        return false;
    }
    *this = TavoDate(SimpleDate(year, month, day), SimpleTime(hour, minute, second, 0));
    return true;
}

}  // namespace tavo::util
