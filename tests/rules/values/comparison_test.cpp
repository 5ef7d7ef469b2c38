/*
 * Pins how numbers, dates, date ranges and strings are compared, and which operators each kind
 * refuses. Number comparisons yield a ValidationResult that can be Unknown, while the other three
 * yield a plain bool. An operand without a usable value makes the result false, even for NotEqual,
 * so Equal and NotEqual are not opposites. The last test fixes the exact exception texts.
 */
#include "rules/values/comparison.h"

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum ComparisonOperator;
using enum ValidationResult;

TEST(NumberComparison, IsUnknownOnlyWhenAMarkCouldUndoIt) {
    // In these rows L acts as if the number could still turn out larger and S as if it could turn
    // out smaller; E alone changes nothing. Only a comparison that holds for the bare numbers
    // becomes Unknown, so "3 L" Greater "3" is plainly False. "0 L" NotEqual "5" is Unknown
    // because 0 could grow to 5, whereas "6 L" can only move away from 5 and stays True.
    const struct {
        const char* a;
        // The DiffersByMoreThan operators use the absolute difference and a strict limit: 100
        // against 110 differs by exactly 10 and is False, 111 is True.
        ComparisonOperator op;
        const char* b;
        ValidationResult result;
    } cases[] = {
        {"5 L", Greater, "3 S", True},
        {"5", Greater, "0 LSE", Unknown},
        {"3 L", Greater, "3", False},
        {"3 S", GreaterOrEqual, "3", Unknown},
        {"3 S", Less, "5 L", True},
        {"3 L", Less, "5", Unknown},
        {"3", LessOrEqual, "3 S", Unknown},
        {"0 L", Equal, "0", Unknown},
        {"0 LSE", Equal, "5", False},
        {"0 E", Equal, "0", True},
        {"0 L", NotEqual, "5", Unknown},
        {"6 L", NotEqual, "5", True},
        {"100", DiffersByMoreThan10, "111", True},
        {"100", DiffersByMoreThan10, "110", False},
        {"5.01 S", DiffersByMoreThan5, "0", Unknown},
        {"5", DiffersByMoreThan5, "0", False},
        {"0", DiffersByMoreThan2, "2.01", True},
        {"0", DiffersByMoreThan2, "2", False},
        {"0", DiffersByMoreThan1, "1.5", True},
        {"0", DiffersByMoreThan1, "1", False},
        {"0 I", Equal, "0", False},
        {"1", NotEqual, "NaN", False},
        {"0", ComparisonOperator{7}, "0 I", False},
    };
    for (const auto& c : cases) {
        // The row with operator 7 yields False without an exception because its "0 I" operand
        // settles the result first. With two ordinary numbers the same operator throws, as the
        // last test shows.
        EXPECT_EQ(evaluateNumberComparison(c.op, number(c.a), number(c.b)), c.result)
            << c.a << ", " << static_cast<int>(c.op) << ", " << c.b;
    }
}

TEST(DateComparison, IsFalseForAMissingDate) {
    const TimePoint early = at(2017, 1, 1);
    // One second after early, so a comparison by day alone would fail this test.
    const TimePoint late = at(2017, 1, 1, 0, 0, 1);
    for (const auto op : {Greater, NotEqual, Less, Equal, GreaterOrEqual, LessOrEqual}) {
        EXPECT_EQ(evaluateDateComparison(op, early, late), op == NotEqual || op == Less || op == LessOrEqual);
        EXPECT_EQ(evaluateDateComparison(op, late, late), op == Equal || op == GreaterOrEqual || op == LessOrEqual);
        EXPECT_FALSE(evaluateDateComparison(op, early, notADateTime));
    }
    const ZEBDateRange open(early, notADateTime);
    // The two flags on the second range do not take part in the comparison; start and end decide.
    EXPECT_TRUE(evaluateDateRangeComparison(Equal, {early, late}, {early, late, true, true}));
    EXPECT_TRUE(evaluateDateRangeComparison(NotEqual, {early, late}, {early, early}));
    // A range without an end is not even equal to itself.
    EXPECT_FALSE(evaluateDateRangeComparison(Equal, open, open));
    EXPECT_FALSE(evaluateDateRangeComparison(NotEqual, open, {early, late}));
}

TEST(StringComparison, IsFalseForAnEmptyText) {
    EXPECT_TRUE(evaluateStringComparison(Equal, "a", "a"));
    EXPECT_TRUE(evaluateStringComparison(NotEqual, "a", "A"));
    EXPECT_FALSE(evaluateStringComparison(Equal, "", ""));
    EXPECT_FALSE(evaluateStringComparison(NotEqual, "a", ""));
    // The empty text decides before the operator is examined, so Greater raises nothing here,
    // while Less on two filled texts is refused below.
    EXPECT_FALSE(evaluateStringComparison(Greater, "", "b"));
}

TEST(Comparison, RefusesOperatorsThatDoNotApply) {
    const std::string fault = "Fehlerhafte Codeerzeugung: ";
    const ZEBDateRange range(at(2017, 1, 1), at(2017, 1, 2));
    const auto forStrings = [](ComparisonOperator op) {
        return thrownMessage([&] { evaluateStringComparison(op, "a", "b"); });
    };
    // Takes the range as a parameter because the message depends on whether it holds a value.
    const auto forRanges = [](ComparisonOperator op, const ZEBDateRange& r) {
        return thrownMessage([&] { evaluateDateRangeComparison(op, r, r); });
    };
    EXPECT_EQ(thrownMessage([] { evaluateNumberComparison(ComparisonOperator{7}, number("1"), number("1")); }),
              fault + "Unbekannter Vergleichsoperator <7>");
    EXPECT_EQ(forStrings(Less), fault + "Bei Strings sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(forStrings(DiffersByMoreThan1), fault + "Aufruf eines ToleranzVergleichs mit Stringparametern");
    // The line break at the end belongs to the message for strings and ranges; the message for
    // numbers has none.
    EXPECT_EQ(forStrings(ComparisonOperator{6}), fault + "Unbekannter Vergleichsoperator <6>\n");
    EXPECT_EQ(forRanges(Less, range),
              fault + "Bei Date-Ranges sind nur die Vergleichsoperatoren '==' und '!=' erlaubt.");
    EXPECT_EQ(forRanges(DiffersByMoreThan10, range), fault + "Unbekannter Vergleichsoperator <8>\n");
    // The operator is the same as in the check before, but the empty range leads to the tolerance
    // message instead of the one with the operator's number.
    EXPECT_EQ(forRanges(DiffersByMoreThan10, ZEBDateRange::EMPTY),
              fault + "Aufruf eines ToleranzVergleichs mit Date-Ranges");
}

}  // namespace
}  // namespace varnekrules_54_0::test
