/*
 * Pins how the comparison builtins turn an operator and two operands into True, False or Unknown
 * when an operand is absent, empty or marked. Numbers, dates and texts each treat such operands in
 * their own way, so the expected results of one kind do not carry over to another. A TestRun is
 * needed just where a value is fetched from a field.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

using enum ComparisonOperator;

TEST(Comparisons, OfAnAbsentNumberHoldOnlyPerhaps) {
    TestRun run;
    const ZEBRationalNumber absent = run.controller().numberOf(instance("Anzahl@-2@1@1"));
    // The absent number is compared as a zero that may not be the real value: equality with 0 is
    // merely Unknown, while against -1 it already counts as greater.
    EXPECT_EQ(Builtins::compareNumbers(Equal, absent, number("0")), Unknown);
    EXPECT_EQ(Builtins::compareNumbers(Greater, absent, number("0")), False);
    EXPECT_EQ(Builtins::compareNumbers(Greater, absent, number("-1")), True);
}

TEST(Comparisons, OfDatesAndRangesHeedTheMarks) {
    const TimePoint may = at(2020, 5, 1);
    const TimePoint june = at(2020, 6, 1);
    // Uncertainty weakens a True to Unknown but leaves a False alone, and an invalid mark forces
    // False even where the times differ.
    const struct {
        TimePoint time;
        bool uncertain, invalid;
        ValidationResult differs;
    } cases[] = {
        {june, false, false, True}, {june, true, false, Unknown},       {june, true, true, False},
        {may, true, false, False},  {notADateTime, true, false, False},
    };
    for (const auto& x : cases) {
        const ZEBDate date(x.time, x.uncertain, x.invalid);
        EXPECT_EQ(Builtins::compareDates(NotEqual, date, ZEBDate(may)), x.differs) << show(date);
        // Shares its expected column with NotEqual because June is the one time in the table that
        // differs from May validly, and it is later.
        EXPECT_EQ(Builtins::compareDates(Less, ZEBDate(may), date), x.differs) << show(date);
        // The ranges share their start, so the difference must come from the end.
        EXPECT_EQ(Builtins::compareDateRanges(NotEqual, {may, may}, {may, x.time, x.uncertain, x.invalid}), x.differs)
            << show(date);
    }
}

TEST(Comparisons, OfTextsAreFalseOnAnEmptyOrMarkedOperand) {
    // Equal and NotEqual are no opposites: an empty or marked text gives False for both, so
    // negating one does not yield the other.
    const struct {
        ZEBString text;
        ValidationResult equal, differs;
    } cases[] = {
        {ZEBString("a"), True, False},
        {ZEBString("b"), False, True},
        {ZEBString(""), False, False},
        {ZEBString("a", true), False, False},
        {ZEBString("b", false, true), False, False},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(show(x.text));
        EXPECT_EQ(Builtins::compareStringWithText(Equal, x.text, "a"), x.equal);
        EXPECT_EQ(Builtins::compareTextWithString(NotEqual, "a", x.text), x.differs);
        EXPECT_EQ(Builtins::compareStrings(Equal, ZEBString("a"), x.text), x.equal);
        EXPECT_EQ(Builtins::compareStrings(NotEqual, x.text, ZEBString("a")), x.differs);
    }
    // Texts have no order here, and asking for one throws instead of giving False.
    EXPECT_THROW(Builtins::compareTexts(Less, "a", "b"), std::runtime_error);
}

TEST(Comparisons, MatchAPatternAgainstTheWholeText) {
    const struct {
        ZEBString text;
        ValidationResult matches, doesNotMatch;
    } cases[] = {
        {ZEBString("12"), True, False},
        {ZEBString("12a"), False, True},
        {ZEBString::EMPTY, False, False},
    };
    for (const auto& x : cases) {
        // EMPTY gives False for both operators although [0-9]* accepts zero characters.
        EXPECT_EQ(Builtins::matchesPattern(Equal, x.text, "[0-9]*"), x.matches) << show(x.text);
        EXPECT_EQ(Builtins::matchesPattern(DoesNotMatch, x.text, "[0-9]*"), x.doesNotMatch) << show(x.text);
    }
}

TEST(Comparisons, VerifyAPresentTextAsAPredefinedType) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"ida@example.org", "ida"});
    // Row 3 is not stored, and an absent text is neither valid nor invalid.
    const struct {
        const char* field;
        ValidationResult valid, invalid;
    } cases[] = {
        {"Name_1@-2@1@1", True, False},
        {"Name_1@-2@2@1", False, True},
        {"Name_1@-2@3@1", False, False},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(run.controller().isValidPredefined(top(), field(x.field), "EMail"), x.valid) << x.field;
        EXPECT_EQ(run.controller().isInvalidPredefined(top(), field(x.field), "EMail"), x.invalid) << x.field;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
