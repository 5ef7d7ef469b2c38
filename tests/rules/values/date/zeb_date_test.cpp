/*
 * Covers ZEBDate, a time that carries marks such as uncertainty: moving it, picking extremes,
 * sorting, and taking parts and differences as numbers. The special values EMPTY, NOT_A_DATE and
 * INVALID all lack a usable time but act differently in each operation, and most checks exist to
 * keep them apart.
 */
#include "rules/values/date/zeb_date.h"

#include <gtest/gtest.h>

#include "rules/values/date/zeb_date_range.h"
#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

using enum CalendarField;

// These two dates are exactly two days apart at the same time of day, which the move by 2.9 days
// and the difference of -2 rely on.
const ZEBDate early(at(2017, 5, 31, 8, 7, 9));
const ZEBDate late(at(2017, 6, 2, 8, 7, 9));

TEST(ZEBDate, MovesByTheIntegerPartAndTakesOnTheMarks) {
    EXPECT_EQ(ZEBDate(early, number("2.9"), Day), late);
    // An empty amount moves nothing but leaves the result uncertain. NaN gives no date at all, and
    // an amount marked invalid makes the result INVALID.
    EXPECT_EQ(ZEBDate(early, ZEBRationalNumber::EMPTY, Day), early.withUncertain());
    EXPECT_EQ(ZEBDate(early, ZEBRationalNumber::NAN_VALUE, Day), ZEBDate::NOT_A_DATE);
    EXPECT_EQ(ZEBDate(ZEBDate::EMPTY, number("1"), Year), ZEBDate::EMPTY);
    EXPECT_EQ(ZEBDate(early, number("1 IL"), Day), ZEBDate::INVALID);
}

TEST(ZEBDate, ExtremesPassOverAMissingTime) {
    EXPECT_EQ(ZEBDate::max(late, early), late);
    EXPECT_EQ(ZEBDate::min(late, early), early);
    // EMPTY is passed over but leaves its uncertainty on the result, NOT_A_DATE is passed over
    // without a trace, and INVALID takes over the result.
    EXPECT_EQ(ZEBDate::max(ZEBDate::EMPTY, early), early.withUncertain());
    EXPECT_EQ(ZEBDate::max(early, ZEBDate::NOT_A_DATE), early);
    EXPECT_EQ(ZEBDate::min(early, ZEBDate::INVALID), ZEBDate::INVALID);
}

TEST(ZEBDate, SortsByTimeThenMarksWithMissingTimesLast) {
    EXPECT_LT(early, early.withUncertain());
    EXPECT_LT(early.withUncertain(), late);
    EXPECT_LT(late, ZEBDate::NOT_A_DATE);
    EXPECT_LT(ZEBDate::INVALID, ZEBDate::EMPTY);

    const ZEBDateRange range(early.getTime(), late.getTime());
    // The end time is compared before the marks: the uncertain range sorts first because it ends
    // earlier.
    EXPECT_LT(ZEBDateRange(early.getTime(), early.getTime()).withUncertain(), range);
    EXPECT_LT(range, ZEBDateRange::NOT_A_DATE);
    EXPECT_NE(range, range.withUncertain());
    // A start alone is not enough for a range to have a value.
    EXPECT_FALSE(ZEBDateRange(early.getTime(), notADateTime).hasValue());
}

TEST(ZEBDate, PartsAndDifferencesAreNumbersWithItsMarks) {
    std::string parts;
    for (const CalendarField field : {Year, Month, Day, Hour, Minute, Second}) {
        parts += show(datePart(early, field)) + ";";
    }
    EXPECT_EQ(parts, "2017;5;31;8;7;9;");
    EXPECT_EQ(show(datePart(ZEBDate::EMPTY, Year)), "0 LS");
    EXPECT_EQ(show(datePart(ZEBDate::INVALID, Year)), "0 I");
    // The difference runs from the first date to the second, hence the minus, and takes on the
    // marks of either side.
    EXPECT_EQ(show(dateDifference(late, early.withUncertain(), Day)), "-2 LS");
    // NOT_A_DATE gives a plain 0 without marks, so this result cannot be told from a real
    // difference of zero.
    EXPECT_EQ(show(dateDifference(early, ZEBDate::NOT_A_DATE, Day)), "0");
    EXPECT_EQ(show(dateDifference(early, ZEBDate::INVALID, Day)), "0 I");
}

}  // namespace
}  // namespace varnekrules_54_0::test
