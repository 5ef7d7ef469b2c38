#include "util/time/clock.h"

#include <chrono>

#include "util/system/platform.h"

namespace tavo::util {
namespace {

constexpr std::int64_t microsecondsPerSecond = 1'000'000;
constexpr std::uint64_t fileTimeOf1970 = 116'444'736'000'000'000;

TimeValue fromMicroseconds(std::int64_t microseconds) {
    return {microseconds / microsecondsPerSecond, microseconds % microsecondsPerSecond};
}

TimeValue now() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return fromMicroseconds(std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count());
}

}  // namespace

LocalTime localNow() {
    const std::time_t seconds = now().seconds;
    return {seconds, platform::localTime(seconds)};
}

int currentMilliseconds() {
    return static_cast<int>(now().microseconds / 1000);
}

int getTimeOfDay(TimeValue* time, TimeZone* zone) {
    if (time != nullptr) {
        *time = now();
    }
    if (zone != nullptr) {
        *zone = platform::timeZone();
    }
    return 0;
}

TimeValue fileTimeToTimeValue(std::uint64_t fileTime) {
    return fromMicroseconds(static_cast<std::int64_t>(fileTime - fileTimeOf1970) / 10);
}

}  // namespace tavo::util
