/*
 * Checks taking dates apart, moving them, measuring between them and building them from numbers.
 * Marks travel from the operands to the result, and a date outside the calendar becomes "none"
 * instead of an exception, whereas a NaN throws. A time of day without a date is carried on
 * 1970-01-01, which is why joining takes the day from one operand and the time from the other.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DateArithmetic, TakesPartsMovesAndMeasuresInEachUnit) {
    const ZEBDate date(at(2019, 2, 28, 10, 20, 30));
    // Each row binds the three functions of one unit, so the date moved by 1 can be measured back
    // and must be 1 apart. A year after 28 February 2019 is the 29th, keeping the end of the
    // month, while a month later is plainly 28 March.
    const struct {
        ZEBRationalNumber (*part)(const ZEBDate&);
        ZEBDate (*plus)(const ZEBDate&, const ZEBRationalNumber&);
        ZEBRationalNumber (*between)(const ZEBDate&, const ZEBDate&);
        const char *value, *next;
    } units[] = {
        {Builtins::yearOf, Builtins::datePlusYears, Builtins::yearsBetween, "2019", "2020-02-29 10:20:30"},
        {Builtins::monthOf, Builtins::datePlusMonths, Builtins::monthsBetween, "2", "2019-03-28 10:20:30"},
        {Builtins::dayOf, Builtins::datePlusDays, Builtins::daysBetween, "28", "2019-03-01 10:20:30"},
        {Builtins::hourOf, Builtins::datePlusHours, Builtins::hoursBetween, "10", "2019-02-28 11:20:30"},
        {Builtins::minuteOf, Builtins::datePlusMinutes, Builtins::minutesBetween, "20", "2019-02-28 10:21:30"},
        {Builtins::secondOf, Builtins::datePlusSeconds, Builtins::secondsBetween, "30", "2019-02-28 10:20:31"},
    };
    for (const auto& unit : units) {
        const ZEBDate next = unit.plus(date, number("1"));
        EXPECT_EQ(show(unit.part(date)), unit.value);
        EXPECT_EQ(show(next), unit.next);
        EXPECT_EQ(show(unit.between(date, next)), "1") << unit.next;
    }
}

TEST(DateArithmetic, MovesOutOfTheCalendarToADateWithoutTime) {
    const ZEBDate last(at(9999, 12, 31, 23, 59, 59));
    // The start is the last second of year 9999, so a step of one in whichever unit leaves the
    // calendar; 1400-01-01 is its lower end.
    for (const auto plus : {Builtins::datePlusYears, Builtins::datePlusMonths, Builtins::datePlusDays,
                            Builtins::datePlusHours, Builtins::datePlusMinutes, Builtins::datePlusSeconds}) {
        EXPECT_EQ(show(plus(last, number("1"))), "none");
        EXPECT_EQ(show(plus(ZEBDate(at(1400, 1, 1)), number("-1 L"))), "none uncertain");
        // Clipped to an int, these would be moves of some 4,000 years in minutes and some 68 in seconds.
        EXPECT_EQ(show(plus(ZEBDate(at(2020, 1, 1)), number("100000000000000000000"))), "none");
        EXPECT_EQ(show(plus(ZEBDate(at(2020, 1, 1)), number("-100000000000000000000 S"))), "none uncertain");
    }
    // The fraction is cut off, not rounded: 2147483647 seconds end at 03:14:07, one more would
    // give 03:14:08.
    EXPECT_EQ(show(Builtins::datePlusSeconds(ZEBDate(at(2020, 1, 1)), number("2147483647.9"))), "2088-01-19 03:14:07");
}

TEST(DateArithmetic, KnowsTheQuarters) {
    const struct {
        ZEBDate date;
        const char* quarter;
    } cases[] = {
        {ZEBDate(at(2017, 1, 1)), "1"}, {ZEBDate(at(2017, 3, 31)), "1"},
        {ZEBDate(at(2017, 4, 1)), "2"}, {ZEBDate(at(2017, 12, 31), true), "4 LS"},
        {ZEBDate::EMPTY, "0 LS"},       {ZEBDate::INVALID, "0 I"},
    };
    // An empty or invalid date gives 0, which is no quarter, and the mark tells the two apart.
    for (const auto& x : cases) {
        EXPECT_EQ(show(Builtins::quarterOf(x.date)), x.quarter) << show(x.date);
    }
}

TEST(DateArithmetic, SplitsAndJoinsDayAndTime) {
    // The five milliseconds do not survive in the time of day, which shows plain 10:20:30.
    const ZEBDate date(at(2019, 2, 28, 10, 20, 30) + boost::posix_time::milliseconds(5), true);
    EXPECT_EQ(show(Builtins::dateOnly(date)), "2019-02-28 uncertain");
    EXPECT_EQ(show(Builtins::timeOfDay(date)), "1970-01-01 10:20:30 uncertain");
    EXPECT_EQ(show(Builtins::dateOnly(ZEBDate::INVALID)), "none invalid");
    EXPECT_EQ(show(Builtins::timeOfDay(ZEBDate::EMPTY)), "none uncertain");
    // The 8 o'clock of the first operand is replaced, and the uncertainty of the second passes to
    // the result.
    EXPECT_EQ(show(Builtins::dateWithTime(ZEBDate(at(2020, 5, 1, 8)), Builtins::timeOfDay(date))),
              "2020-05-01 10:20:30 uncertain");
    // Invalid outweighs the uncertain mark of the first operand.
    EXPECT_EQ(show(Builtins::dateWithTime(date, ZEBDate::INVALID)), "none invalid");
}

TEST(DateArithmetic, BuildsDatesFromNumbers) {
    // Century 20 and year 17 make 20 * 100 + 17 = 2017. Century 0 with year 2017 would give the
    // same sum but is refused. An uncertain day of 1 still yields a date, an uncertain year of 0
    // does not.
    const struct {
        const char *day, *month, *century, *year, *date;
    } cases[] = {
        {"1", "2", "20", "0", "2000-02-01"},
        {"1 L", "2", "20", "17", "2017-02-01 uncertain"},
        {"1", "2", "20", "0 L", "none uncertain"},
        {"1", "2", "0", "2017", "none"},
        {"31", "2", "20", "17", "none"},
        {"1", "2 I", "20", "17", "none invalid"},
        {"1", "2", "42949693", "13", "none"},            // 2^32 + 2017
        {"1", "2", "-21474816", "99999999999", "none"},  // 2047, were the year clipped to an int
    };
    for (const auto& x : cases) {
        const ZEBDate date =
            Builtins::dateOfDayMonthCenturyYear(number(x.day), number(x.month), number(x.century), number(x.year));
        // Prints the row number of the failing case.
        EXPECT_EQ(show(date), x.date) << &x - cases;
    }
    EXPECT_EQ(show(Builtins::dateOfDayMonthYear(number("1"), number("2"), number("2017 S"))), "2017-02-01 uncertain");
    EXPECT_EQ(show(Builtins::dateOfDayMonthYear(number("1"), number("2"), number("67553"))), "none");  // 2^16 + 2017
    EXPECT_THROW(Builtins::dateOfDayMonthYear(number("1"), number("NaN"), number("2017")), DivisionByZero);
    EXPECT_THROW(Builtins::dateOfDayMonthCenturyYear(number("1"), number("2"), number("20"), number("NaN")),
                 DivisionByZero);
    EXPECT_EQ(show(Builtins::timeOfHourMinuteSecond(number("23"), number("0"), number("5"))), "1970-01-01 23:00:05");
    // A minute of "0 L" may merely be missing, so there is no time, while the certain 0 above is a
    // real minute.
    EXPECT_EQ(show(Builtins::timeOfHourMinuteSecond(number("23"), number("0 L"), number("5"))), "none uncertain");
}

}  // namespace
}  // namespace varnekrules_54_0::test
