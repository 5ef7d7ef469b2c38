/*
 * Checks calendar arithmetic on time points: moving by a field, counting whole units between two
 * times, and building dates and times from numbers. The years 1400 to 9999 bound all of it, but
 * failures surface in two ways. A move out of that range throws std::out_of_range, whereas
 * impossible parts yield a value that is not a date time, which callers have to test for.
 */
#include "rules/values/date/calendar.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum CalendarField;

TEST(Calendar, MovesByEachField) {
    // Month moves keep the day and shorten it only if the target month is too short: 31 January
    // becomes 28 February, but 28 February becomes 28 March. Year moves also carry the end of
    // February along: 28 February 2015 becomes 29 February 2016, while 28 February 2016, not a
    // month end, stays the 28th in 2020.
    const struct {
        TimePoint from;
        int amount;
        // The value 0 moves by seconds: 61 from midnight gives 00:01:01.
        CalendarField field;
        TimePoint to;
    } cases[] = {
        {at(2017, 1, 31, 8), 1, Month, at(2017, 2, 28, 8)},
        {at(2017, 2, 28), 1, Month, at(2017, 3, 28)},
        {at(2017, 1, 30), -11, Month, at(2016, 2, 29)},
        {at(2016, 2, 29), 1, Year, at(2017, 2, 28)},
        {at(2015, 2, 28), 1, Year, at(2016, 2, 29)},
        {at(2016, 2, 28), 4, Year, at(2020, 2, 28)},
        {at(1400, 1, 1), 3'141'084, Day, at(9999, 12, 31)},
        {at(2017, 1, 1), -1, Hour, at(2016, 12, 31, 23)},
        {at(2017, 1, 1), 61, Minute, at(2017, 1, 1, 1, 1)},
        {at(2017, 1, 1), 61, CalendarField{0}, at(2017, 1, 1, 0, 1, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addToTime(c.from, c.amount, c.field), c.to);
    }
}

TEST(Calendar, RefusesEveryMoveBeyondItsYears) {
    const auto fault = [](TimePoint from, int amount, CalendarField field) {
        return thrownMessage<std::out_of_range>([&] { addToTime(from, amount, field); });
    };
    const std::string outOfRange = "Year is out of valid range: 1400..9999";
    for (const CalendarField field : {Year, Month, Day, Hour, Minute, Second}) {
        // From the last second of 9999 a single step of any field leaves the range, as does one
        // step back from the first moment of 1400.
        EXPECT_EQ(fault(at(9999, 12, 31, 23, 59, 59), 1, field), outOfRange);
        EXPECT_EQ(fault(at(1400, 1, 1), -1, field), outOfRange);
        // The extreme int amounts must end in the same exception and not wrap around to a valid
        // date.
        EXPECT_EQ(fault(at(9999, 1, 1), std::numeric_limits<int>::max(), field), outOfRange);
        EXPECT_EQ(fault(at(1401, 1, 1), std::numeric_limits<int>::min(), field), outOfRange);
    }
    // If the year were cut to 16 bits, 2017 + 65,536 would be 2017 again and the move would pass
    // unnoticed.
    EXPECT_EQ(fault(at(2017, 1, 1), 65'536, Year), outOfRange);
}

TEST(Calendar, CountsWholeUnitsInBothDirections) {
    // A unit counts only once it is complete. From 28 February 2015 to 28 February 2016 there are
    // 12 months but 0 years, because moving a year from that start ends on the 29th. The leap year
    // 2016 has 366 days, but starting at 01:00 leaves 365 whole ones.
    const struct {
        TimePoint from;
        TimePoint to;
        CalendarField field;
        int units;
    } cases[] = {
        {at(2016, 3, 1), at(2017, 2, 28), Year, 0},           {at(2016, 3, 1), at(2017, 3, 1), Year, 1},
        {at(2015, 2, 28), at(2016, 2, 28), Year, 0},          {at(2015, 2, 28), at(2016, 2, 28), Month, 12},
        {at(2017, 1, 31), at(2017, 2, 28), Month, 1},         {at(2017, 1, 1, 12), at(2017, 2, 1, 11), Month, 0},
        {at(1400, 1, 1), at(9999, 12, 31), Month, 103'199},   {at(2016, 1, 1, 1), at(2017, 1, 1), Day, 365},
        {at(2017, 1, 1, 9, 30), at(2017, 1, 1, 11), Hour, 1}, {at(2017, 1, 1), at(2017, 1, 1, 1, 1, 59), Minute, 61},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(timeDifference(c.from, c.to, c.field).getInt(), c.units) << c.from << " to " << c.to;
        // Swapping the times must only flip the sign, so incomplete units are cut towards zero in
        // both directions.
        EXPECT_EQ(timeDifference(c.to, c.from, c.field).getInt(), -c.units) << c.to << " to " << c.from;
    }
    // 3,141,084 days of 86,400 seconds exceed a 32-bit int, so the result is compared as a
    // RationalNumber and not through getInt().
    EXPECT_EQ(timeDifference(at(1400, 1, 1), at(9999, 12, 31), Second), RationalNumber("271389657600"));
}

TEST(Calendar, MakesOnlyRealDatesAndTimes) {
    EXPECT_EQ(combineDateAndTime(makeDate(29, 2, 2000), makeTime(23, 59, 59)), at(2000, 2, 29, 23, 59, 59));
    // A time of day is carried on 1 January 1970.
    EXPECT_EQ(makeTime(0, 0, 0), at(1970, 1, 1));
    // The values around 65,536 would look valid after a cut to 16 bits: day 65,537 would become 1,
    // and so would month -65,535.
    for (const TimePoint time :
         {makeDate(29, 2, 1900), makeDate(1, 13, 2017), makeDate(0, 1, 2017), makeDate(1, 1, 1399),
          makeDate(65'537, 1, 2017), makeDate(1, -65'535, 2017), makeDate(1, 1, 2017 + 65'536), makeTime(24, 0, 0),
          makeTime(-1, 0, 0), makeTime(0, 65'536, 0), makeTime(0, 0, -1),
          combineDateAndTime(at(2017, 1, 1), notADateTime)}) {
        EXPECT_TRUE(time.is_not_a_date_time()) << time;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
