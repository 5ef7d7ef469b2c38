#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::util {

inline constexpr std::string_view timeSeparator = ":";

/// A time of day with milliseconds. Its fields take any value; an hour, minute or second out of range is written as it
/// is, and counts as 0 in arithmetic and comparisons.
class SimpleTime {
public:
    /// The current local time.
    SimpleTime() { setNow(); }
    SimpleTime(int hour, int minute, int second, int millisecond)
        : hour_(hour), minute_(minute), second_(second), millisecond_(millisecond) {}

    int getHour() const { return hour_; }
    int getMinute() const { return minute_; }
    int getSecond() const { return second_; }
    int getMillisecond() const { return millisecond_; }
    void setHour(int hour) { hour_ = hour; }
    void setMinute(int minute) { minute_ = minute; }
    void setSecond(int second) { second_ = second; }
    void setMillisecond(int millisecond) { millisecond_ = millisecond; }
    void setNow();

    static int secondsOfDay(int hour, int minute, int second);
    static std::int64_t millisecondsOfDay(int hour, int minute, int second, int millisecond);
    int secondsOfDay() const { return secondsOfDay(hour_, minute_, second_); }
    std::int64_t millisecondsOfDay() const { return millisecondsOfDay(hour_, minute_, second_, millisecond_); }
    /// A count outside one day gives midnight.
    void setSecondsOfDay(int seconds);
    void setMillisecondsOfDay(std::int64_t milliseconds);

    /// Move the time round the clock, and answer the days that were carried; a borrowed day is negative.
    int add(int hours, int minutes, int seconds, int milliseconds);
    int subtract(int hours, int minutes, int seconds, int milliseconds);

    SimpleTime& operator+=(const SimpleTime& other);
    SimpleTime& operator-=(const SimpleTime& other);
    SimpleTime operator+(const SimpleTime& other) const { return SimpleTime(*this) += other; }
    SimpleTime operator-(const SimpleTime& other) const { return SimpleTime(*this) -= other; }

    std::weak_ordering operator<=>(const SimpleTime& other) const {
        return millisecondsOfDay() <=> other.millisecondsOfDay();
    }
    bool operator==(const SimpleTime& other) const { return millisecondsOfDay() == other.millisecondsOfDay(); }

    /// Reads "13:45:10". Throws boost::bad_lexical_cast, and then leaves the time as it was.
    void fromString(std::string_view text);
    /// The "%T" form.
    std::string toString() const;

    /// Replaces %H, %I (12-hour clock), %M, %S, %X (millisecond), %p ("am" or "pm"), %r ("%I:%M:%S %p"), %R ("%H:%M")
    /// and %T ("%H:%M:%S"). Everything else stays; there is no escape.
    std::string format(std::string_view pattern) const;

private:
    int moveBy(std::int64_t milliseconds);

    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisecond_ = 0;
};

inline int secondsOfDay(const SimpleTime& time) {
    return time.secondsOfDay();
}

inline std::int64_t millisecondsOfDay(const SimpleTime& time) {
    return time.millisecondsOfDay();
}

}  // namespace tavo::util
