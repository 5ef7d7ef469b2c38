/*
 * Checks sums, extremes, first values and numbers of different values over lists of iterated
 * fields, above all the marks that missing or refused values leave on the answer. Each test stores
 * values in a TestRun, builds templates with fields() and compares the answer as text. For
 * numbers, "L" tells that the true result could be larger, "S" that it could be smaller and "I"
 * that it is invalid; dates and texts know just uncertain and invalid.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Aggregates, OfNumbersSayWhichWayMissingValuesCouldMoveThem) {
    // With {"3.00", "", "2.00"} the missing row can only raise the maximum, "3 L", and only lower
    // the minimum, "2 S", but can move a sum of signed values either way, "5 LS".
    const struct {
        Texts values;
        const char *field, *sum, *max, *min, *first, *different;
    } cases[] = {
        {{"3.00", "-1.50", "3.00"}, "Kindergeld@-2@1-3@1", "4.5", "3", "-1.5", "3", "2"},
        {{"0.00", "2.00"}, "Kindergeld@-2@1-2@1", "2", "2", "0", "0", "2"},
        {{"-2.00", "-1.00"}, "Kindergeld@-2@1-2@1", "-3", "-1", "-2", "-2", "2"},
        {{"3.00", "", "2.00"}, "Kindergeld@-2@1-3@1", "5 LS", "3 L", "2 S", "3", "2 L"},
        {{"", "2.00"}, "Kindergeld@-2@1-2@1", "2 LS", "2 L", "2 S", "2 S", "1 L"},
        {{"3.00", "2.00"}, "Kindergeld@-2@1-4@1", "5 LS", "3 L", "2 S", "3 S", "2 L"},
        {{}, "Kindergeld@-2@1-3@1", "0 LS", "0 LS", "0 LS", "0 LS", "0 L"},
        {{"3.00", "2.00"}, "?Kindergeld@-2@1-2@1", "5 LS", "3 LS", "2 LS", "3 LS", "2 LS"},
        {{"3.00", refused, "2.00"}, "Kindergeld@-2@1-3@1", "0 I", "0 I", "0 I", "0 I", "0 I"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.field + testing::PrintToString(x.values));
        TestRun run;
        // A refused value makes all five answers "0 I", even the first number, although 3.00
        // stands before it.
        addColumn(run, "Kindergeld", {}, x.values);
        const Builtins& c = run.controller();
        // The "?" drops no value here, yet the answers of that row carry LS even though no
        // instance is missing.
        const auto list = fields({x.field});
        EXPECT_EQ(show(c.sumOf(top(), list)), x.sum);
        EXPECT_EQ(show(c.maxNumber(top(), list)), x.max);
        EXPECT_EQ(show(c.minNumber(top(), list)), x.min);
        EXPECT_EQ(show(c.firstNumber(top(), list)), x.first);
        EXPECT_EQ(show(c.numberOfDifferentNumbers(top(), list)), x.different);
    }
}

TEST(Aggregates, LetASumShrinkOnlyByAnAbsentFieldWithSign) {
    TestRun run;
    run.add("Betrag", {1, 1}, "100.00").add("Kindergeld", {1, 1}, "0.50").add("Gewinn", {1, 1}, refused, 1);
    // A bound template takes its field's format from its binding, and a sum must not tell the two apart.
    const auto sum = [&](std::initializer_list<std::string_view> list) {
        std::vector<IdentifierTemplate> boundList;
        for (const IdentifierTemplate& unbound : fields(list)) {
            boundList.push_back(bound(unbound));
        }
        std::string answer = show(run.controller().sumOf(top(), fields(list)));
        EXPECT_EQ(show(run.controller().sumOf(top(), boundList)), answer) << testing::PrintToString(list);
        return answer;
    };
    EXPECT_EQ(sum({"Betrag@-2@1@1", "Kindergeld@-2@e@1"}), "100.5");
    EXPECT_EQ(sum({"Betrag@-2@1@1", "Anzahl@-2@1@1"}), "100 L");
    EXPECT_EQ(sum({"Betrag@-2@1@1", "Kindergeld@-2@2@1"}), "100 LS");
    EXPECT_EQ(sum({"Betrag@-2@1@1", "?Kindergeld@-2@1@1"}), "100.5 LS");
    // With no value present in the whole list the zero is open both ways, though the same absent
    // field next to a present one left just L.
    EXPECT_EQ(sum({"Anzahl@-2@1@1"}), "0 LS");
    EXPECT_EQ(sum({"Betrag@-2@1@1", "Gewinn@1@1@1"}), "0 I");
    // An empty list names nothing that could be missing, so its zero is certain.
    EXPECT_EQ(sum({}), "0");
}

TEST(Aggregates, ReachEverySubAreaAndRowOfALargeIteration) {
    TestRun run;
    for (const int usb : {1, 2, 3, 4, 5}) {
        run.add("Umsatz", {2, 3, 1}, "1.00", usb);
    }
    // Not part of the sum: its indices 4, 3, 2 and 2 lift the highest stored ones to the ends of
    // the ranges below, which span 5 * 4 * 3 * 2 = 120 combinations with five hits.
    run.add("Rate", {4, 3, 2, 2}, "1.00");
    EXPECT_EQ(show(run.controller().sumOf(top(), fields({"Umsatz@1-5@1-4@1-3@1-2"}))), "5 LS");
}

TEST(Aggregates, OfDatesAreUncertainWhenADecidingOneIsMissing) {
    // When the third of three rows is missing, it could still be the latest or earliest date, so
    // both extremes are uncertain; the first date is already settled by row 1.
    const struct {
        Texts values;
        const char *max, *min, *first, *different;
    } cases[] = {
        {{"02.01.2010", "01.01.2010", "02.01.2010"}, "2010-01-02", "2010-01-01", "2010-01-02", "2"},
        {{"02.01.2010", "01.01.2010"}, "2010-01-02 uncertain", "2010-01-01 uncertain", "2010-01-02", "2 L"},
        {{"", "", "02.01.2010"}, "2010-01-02 uncertain", "2010-01-02 uncertain", "2010-01-02 uncertain", "1 L"},
        {{}, "none uncertain", "none uncertain", "none uncertain", "0 L"},
        {{refused, "02.01.2010"}, "none invalid", "none invalid", "none invalid", "0 I"},
    };
    const auto list = fields({"Geburtsdatum_1@-2@1-3@1"});
    for (const auto& x : cases) {
        SCOPED_TRACE(testing::PrintToString(x.values));
        TestRun run;
        addColumn(run, "Geburtsdatum_1", {}, x.values);
        const Builtins& c = run.controller();
        EXPECT_EQ(show(c.maxDate(top(), list)), x.max);
        EXPECT_EQ(show(c.minDate(top(), list)), x.min);
        EXPECT_EQ(show(c.firstDate(top(), list)), x.first);
        EXPECT_EQ(show(c.numberOfDifferentDates(top(), list)), x.different);
    }
}

TEST(Aggregates, LetADateOfUnknownYearSpoilTheFirstDateOnlyFromBefore) {
    TestRun run;
    run.add("Geburtsdatum_0", {1, 1, 1}, "00.00.0000").add("Datum", {1, 1}, "01.03.2020");
    const Builtins& c = run.controller();
    // The order of the list decides: the unusable date makes the answer invalid when it is met
    // first, but has no effect behind a usable one.
    EXPECT_EQ(show(c.firstDate(top(), fields({"Geburtsdatum_0@-2@1@1@1", "Datum@-2@1@1"}))), "none invalid");
    EXPECT_EQ(show(c.firstDate(top(), fields({"Datum@-2@1@1", "Geburtsdatum_0@-2@1@1@1"}))), "2020-03-01");
}

TEST(Aggregates, OfTextsAndRanges) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"", "a", "b", "a"});
    addColumn(run, "Dauer", {1}, {"", "01.01.2020-31.01.2020", "01.03.2020-31.03.2020"});
    const Builtins& c = run.controller();
    // Under a predicate the empty first row is passed over without a mark, whereas the last range
    // below becomes uncertain through its missing first row.
    EXPECT_EQ(show(c.firstString(top(), fields({"?Name_1@-2@1-3@1"}))), "'a'");
    EXPECT_EQ(show(c.firstString(top(), fields({"Name_1@-2@1@1"}))), "'' uncertain");
    EXPECT_EQ(show(c.numberOfDifferentStrings(top(), fields({"Name_1@-2@2-4@1"}))), "2");
    EXPECT_EQ(show(c.firstDateRange(top(), fields({"Dauer@-2@1@2-3@1"}))), "2020-01-01..2020-01-31");
    EXPECT_EQ(show(c.firstDateRange(top(), fields({"Dauer@-2@1@1-3@1"}))), "2020-01-01..2020-01-31 uncertain");
}

TEST(Aggregates, OfGivenValuesSkipNone) {
    // Two negatives give -1, so the 0 for an empty list is not a starting value that takes part in
    // the comparison.
    EXPECT_EQ(show(Builtins::maxOfNumbers({number("-3"), number("-1")})), "-1");
    // A marked zero takes part with its value and comes back with its mark.
    EXPECT_EQ(show(Builtins::minOfNumbers({number("3"), number("0 L")})), "0 L");
    EXPECT_EQ(show(Builtins::maxOfNumbers({})), "0");
    const ZEBDate dates[] = {ZEBDate(at(2020, 5, 1)), ZEBDate::NOT_A_DATE, ZEBDate(at(2019, 5, 1))};
    EXPECT_EQ(show(Builtins::maxOfDates(dates)), "2020-05-01");
    EXPECT_EQ(show(Builtins::minOfDates(dates)), "2019-05-01");
    EXPECT_EQ(show(Builtins::minOfDates({})), "none");
}

TEST(Aggregates, MultiplyTheFirstAndTheLastColumnInStep) {
    TestRun run;
    addColumn(run, "PostenNr", {1}, {"2", "3", "4"});
    addColumn(run, "PostenBetrag", {1}, {"10.00", "0.50", refused});
    const auto sum = [&](std::initializer_list<std::string_view> list) {
        return show(run.controller().sumOfProducts(top(), fields(list)));
    };
    // 2 * 10.00 + 3 * 0.50 = 21.5. Betrag in the middle is ignored, and the third PostenNr has no
    // partner in the shorter last column.
    EXPECT_EQ(sum({"PostenNr@-2@1@1-3@1", "Betrag@-2@1@1", "PostenBetrag@-2@1@1-2@1"}), "21.5");
    EXPECT_EQ(sum({"PostenNr@-2@1@1-5@1", "PostenBetrag@-2@1@1-2@1"}), "21.5 LS");
    EXPECT_EQ(sum({"PostenNr@-2@1@1-3@1", "PostenBetrag@-2@1@1-3@1"}), "0 I");
    // A single column is both the first and the last, so it is multiplied by itself: 4 + 9 + 16 =
    // 29.
    EXPECT_EQ(sum({"PostenNr@-2@1@1-3@1"}), "29");
    EXPECT_THROW(sum({}), std::out_of_range);
}

}  // namespace
}  // namespace varnekrules_54_0::test
