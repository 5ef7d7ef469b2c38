#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace tavo::util {

inline constexpr std::string_view dateSeparator = ".";

/// A calendar date. Its fields take any value; arithmetic and comparisons go by the day number.
class SimpleDate {
public:
    /// The current local date.
    SimpleDate() { setToday(); }
    SimpleDate(int year, int month, int day) : year_(year), month_(month), day_(day) {}

    int getYear() const { return year_; }
    int getMonth() const { return month_; }
    int getDay() const { return day_; }
    void setYear(int year) { year_ = year; }
    void setMonth(int month) { month_ = month; }
    void setDay(int day) { day_ = day; }
    void setToday();

    /// 1 January of the year 1 is day 1.
    std::int64_t dayNumber() const;
    std::int64_t dayOfYear() const;
    /// The day number in milliseconds, and back.
    std::int64_t toMilliseconds() const;
    void setMilliseconds(std::int64_t milliseconds);

    void addDays(std::int64_t days);
    void subtractDays(std::int64_t days);
    /// Move by the day number of the given date, not by years and months: (1, 1, n) moves by n days.
    void add(int year, int month, int day);
    void subtract(int year, int month, int day);

    SimpleDate& operator+=(int days);
    SimpleDate& operator-=(int days);
    SimpleDate& operator+=(const SimpleDate& other);
    SimpleDate& operator-=(const SimpleDate& other);
    SimpleDate operator+(int days) const { return SimpleDate(*this) += days; }
    SimpleDate operator-(int days) const { return SimpleDate(*this) -= days; }
    SimpleDate operator+(const SimpleDate& other) const { return SimpleDate(*this) += other; }
    SimpleDate operator-(const SimpleDate& other) const { return SimpleDate(*this) -= other; }

    std::weak_ordering operator<=>(const SimpleDate& other) const { return dayNumber() <=> other.dayNumber(); }
    bool operator==(const SimpleDate& other) const { return dayNumber() == other.dayNumber(); }

    /// Reads "1.2.2017" or "01.02.2017". Throws boost::bad_lexical_cast, and then leaves the date as it was.
    void fromString(std::string_view text);
    /// The "%F" form.
    std::string toString() const;

    /// Replaces %d, %m, %e (the month, unpadded), %y, %Y, %C (century), %D ("%d.%m.%y") and %F ("%d.%m.%Y").
    /// Everything else stays; there is no escape.
    std::string format(std::string_view pattern) const;

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

}  // namespace tavo::util
