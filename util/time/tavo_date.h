#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/time/simple_date.h"
#include "util/time/simple_time.h"

namespace tavo::util {

/// The distance between two moments.
struct DateDifference {
    bool positive = true;  ///< The first moment is not earlier than the second.
    int days = 0;
    int hours = 0;
    int seconds = 0;
    int minutes = 0;
    int milliseconds = 0;
};

/// A date with a time of day.
class TavoDate : public SimpleDate, public SimpleTime {
public:
    /// The current local date and time.
    TavoDate();
    TavoDate(const SimpleDate& date, const SimpleTime& time) : SimpleDate(date), SimpleTime(time) {}
    /// Reads "01.02.2017 13:45:10", or a date alone as its midnight. Throws boost::bad_lexical_cast.
    explicit TavoDate(std::string_view text);

    void setNow();
    std::int64_t toMilliseconds() const { return SimpleDate::toMilliseconds() + millisecondsOfDay(); }

    /// Move the time, carrying into the date, and the date as SimpleDate::add() does: by the day number of
    /// (years, months, days), so that (1, 1, 0) leaves it alone.
    void add(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);
    void subtract(int years, int months, int days, int hours, int minutes, int seconds, int milliseconds);

    /// This minus the other. Throws boost::numeric::positive_overflow for more days than an int holds.
    DateDifference difference(const TavoDate& other) const;

    TavoDate& operator+=(int days);
    TavoDate& operator-=(int days);
    TavoDate operator+(int days) const { return TavoDate(*this) += days; }
    TavoDate operator-(int days) const { return TavoDate(*this) -= days; }

    std::weak_ordering operator<=>(const TavoDate& other) const { return toMilliseconds() <=> other.toMilliseconds(); }
    bool operator==(const TavoDate& other) const { return toMilliseconds() == other.toMilliseconds(); }

    /// The time first: "13:07:09 05.02.2017".
    std::string toString() const;
    /// Replaces %c by toString(), then the tokens of the time and those of the date.
    std::string format(std::string_view pattern) const;

    /// Reads "20170315134501" as far as it goes, and sets the remaining fields to 0. False, and nothing is changed,
    /// only for a blank text.
    bool parseCompact(std::string_view text);
};

}  // namespace tavo::util
