#pragma once

#include <cstdint>
#include <ctime>

namespace tavo::util {

/// A moment, as a count and in the process's time zone.
struct LocalTime {
    std::time_t seconds;
    std::tm fields;
};

/// The time since 1 January 1970.
struct TimeValue {
    std::int64_t seconds = 0;
    std::int64_t microseconds = 0;
};

/// The process's time zone.
struct TimeZone {
    int minutesWest = 0;
    bool hasDaylightTime = false;
};

LocalTime localNow();
/// The millisecond of the current second.
int currentMilliseconds();

/// Fills what is not null, and answers 0.
int getTimeOfDay(TimeValue* time, TimeZone* zone);

/// Converts a count of 100 nanoseconds since 1 January 1601.
TimeValue fileTimeToTimeValue(std::uint64_t fileTime);

}  // namespace tavo::util
