#include "util/time/simple_time.h"

#include "util/text/conversions.h"
#include "util/text/utf8_strings.h"
#include "util/time/calendar.h"
#include "util/time/clock.h"
#include "util/time/time_pattern.h"

namespace tavo::util {
namespace {

int zeroUnlessBelow(int limit, int value) {
    return value >= 0 && value < limit ? value : 0;
}

int onTwelveHourClock(int hour) {
    if (hour == 0) {
        return 12;
    }
    return hour > 12 ? hour - 12 : hour;
}

}  // namespace

void SimpleTime::setNow() {
    const std::tm now = localNow().fields;
    *this = SimpleTime(now.tm_hour, now.tm_min, now.tm_sec, currentMilliseconds());
}

int SimpleTime::secondsOfDay(int hour, int minute, int second) {
    return 3600 * zeroUnlessBelow(24, hour) + 60 * zeroUnlessBelow(60, minute) + zeroUnlessBelow(60, second);
}

std::int64_t SimpleTime::millisecondsOfDay(int hour, int minute, int second, int millisecond) {
    return std::int64_t{1000} * secondsOfDay(hour, minute, second) + millisecond;
}

void SimpleTime::setSecondsOfDay(int seconds) {
    setMillisecondsOfDay(std::int64_t{1000} * seconds);
}

void SimpleTime::setMillisecondsOfDay(std::int64_t milliseconds) {
    const TimeParts parts = splitMilliseconds(milliseconds);
    *this = SimpleTime(parts.hours, parts.minutes, parts.seconds, parts.milliseconds);
}

int SimpleTime::add(int hours, int minutes, int seconds, int milliseconds) {
    return moveBy(millisecondsOfDay(hours, minutes, seconds, milliseconds));
}

int SimpleTime::subtract(int hours, int minutes, int seconds, int milliseconds) {
    return moveBy(-millisecondsOfDay(hours, minutes, seconds, milliseconds));
}

SimpleTime& SimpleTime::operator+=(const SimpleTime& other) {
    moveBy(other.millisecondsOfDay());
    return *this;
}

SimpleTime& SimpleTime::operator-=(const SimpleTime& other) {
    moveBy(-other.millisecondsOfDay());
    return *this;
}

void SimpleTime::fromString(std::string_view text) {
    std::string rest(text);
    const int second = lexicalCast<int>(utf8str::popLastToken(rest, timeSeparator));
    const int minute = lexicalCast<int>(utf8str::popLastToken(rest, timeSeparator));
    const int hour = lexicalCast<int>(utf8str::popLast(rest, 2));
    *this = SimpleTime(hour, minute, second, 0);
}

std::string SimpleTime::toString() const {
    return format("%T");
}

std::string SimpleTime::format(std::string_view pattern) const {
    const std::string separator(timeSeparator);
    const std::string hour = paddedNumber(hour_, 2);
    const std::string hourOfTwelve = paddedNumber(onTwelveHourClock(hour_), 2);
    const std::string minute = paddedNumber(minute_, 2);
    const std::string second = paddedNumber(second_, 2);
    const std::string halfOfDay = hour_ >= 0 && hour_ < 12 ? "am" : "pm";
    return expandPattern(pattern, {
                                      {"%H", hour},
                                      {"%I", hourOfTwelve},
                                      {"%M", minute},
                                      {"%p", halfOfDay},
                                      {"%r", hourOfTwelve + separator + minute + separator + second + ' ' + halfOfDay},
                                      {"%R", hour + separator + minute},
                                      {"%S", second},
                                      {"%T", hour + separator + minute + separator + second},
                                      {"%X", paddedNumber(millisecond_, 3)},
                                  });
}

int SimpleTime::moveBy(std::int64_t milliseconds) {
    const std::int64_t total = millisecondsOfDay() + milliseconds;
    const std::int64_t days = millisecondsToDays(total) - (total % millisecondsPerDay < 0 ? 1 : 0);
    setMillisecondsOfDay(total - daysToMilliseconds(days));
    return static_cast<int>(days);
}

}  // namespace tavo::util
