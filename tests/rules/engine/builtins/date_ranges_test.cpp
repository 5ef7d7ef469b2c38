/*
 * Checks how date ranges are read from single fields, built from two fields and compared for
 * overlap. Values go into a TestRun under a field name and indices, and the controller reads them
 * back through templates such as Zeitraum@-2@1@1. A result is a range, a plain none, or a none
 * marked uncertain or invalid, and the cases keep these outcomes apart.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DateRanges, AreReadByTheFormatOfTheirField) {
    TestRun run;
    run.add("Zeitraum", {1, 1}, "01.03.2020-30.04.2020").add("Saison", {1, 1}, "01.10-31.03");
    run.add("Datum", {1, 1}, "01.03.2020").add("Dauer", {1, 2, 1}, refused);
    const Builtins& c = run.controller();
    // An absent range is uncertain and a refused one invalid, while a field whose format is no
    // range gives a plain none. Saison has no year: it starts in 2020, and as 31.03 lies before
    // 01.10, its end moves on to 2021.
    const struct {
        const char *field, *range, *start, *end;
    } cases[] = {
        {"Zeitraum@-2@1@1", "2020-03-01..2020-04-30", "2020-03-01", "2020-04-30"},
        {"Saison@-2@1@1", "2020-10-01..2021-03-31", "2020-10-01", "2021-03-31"},
        {"Dauer@-2@1@1@1", "none..none uncertain", "none uncertain", "none uncertain"},
        {"Dauer@-2@1@2@1", "none..none invalid", "none invalid", "none invalid"},
        {"Datum@-2@1@1", "none..none", "none", "none"},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(show(c.dateRangeValue(top(), field(x.field))), x.range);
        EXPECT_EQ(show(c.dateRangeStartOf(instance(x.field))), x.start);
        EXPECT_EQ(show(c.dateRangeEndOf(instance(x.field))), x.end);
    }
}

TEST(DateRanges, AreConstructedFromThePeriodsOfTwoFields) {
    TestRun run;
    run.add("Jahr", {1, 1}, "2015").add("Monat", {1, 1}, "02.2016").add("Uhrzeit", {1, 1}, refused);
    run.add("Titel", {1, 1}, "a").add("Zeitraum", {1, 1}, "01.03.2020-30.04.2020");
    const auto construct = [&](const std::string& start, const std::string& end) {
        return show(run.controller().constructDateRange(top(), field(start + "@-2@1@1"), field(end + "@-2@1@1")));
    };
    // The start field gives the first day of its period and the end field the last, so 02.2016
    // ends on the 29th. A reversed pair is neither swapped nor refused.
    EXPECT_EQ(construct("Jahr", "Monat"), "2015-01-01..2016-02-29");
    EXPECT_EQ(construct("Monat", "Jahr"), "2016-02-01..2015-12-31");
    // The absent Datum settles the result before the format of Titel matters; with Jahr as a
    // present start, the same end field throws.
    EXPECT_EQ(construct("Datum", "Titel"), "none..none uncertain");
    EXPECT_EQ(construct("Datum", "Uhrzeit"), "none..none invalid");

    const struct {
        const char *start, *end, *message;
    } faults[] = {
        {"Titel", "Titel", "RuntimeController::constructDateRange(): formatDefStart"},
        {"Jahr", "Titel", "RuntimeController::constructDateRange(): formatDefEnd"},
        {"Zeitraum", "Zeitraum", "RuntimeController::datesAndFormatsToDateRange(): start"},
        {"Jahr", "Zeitraum", "RuntimeController::datesAndFormatsToDateRange(): end"},
    };
    for (const auto& x : faults) {
        EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { construct(x.start, x.end); }), x.message);
    }
}

// Both end days belong to a range: 31.01 is shared in the first case, while in the third January
// ends the day before February begins.
TEST(DateRanges, OverlapOnASharedDay) {
    const char* const january = "01.01.2020-31.01.2020";
    const struct {
        Texts ranges;
        const char* others;
        ValidationResult overlap;
    } cases[] = {
        {{january, "01.03.2020-31.03.2020", "31.01.2020-02.02.2020"}, "Dauer@-2@1@2-3@1", True},
        {{january, refused, "31.01.2020-02.02.2020"}, "?Dauer@-2@1@2-3@1", Unknown},
        {{january, "01.02.2020-29.02.2020"}, "Dauer@-2@1@2-3@1", False},
        {{"", january}, "Dauer@-2@1@2-3@1", False},
    };
    for (const auto& x : cases) {
        TestRun run;
        addColumn(run, "Dauer", {1}, x.ranges);
        const Builtins& c = run.controller();
        EXPECT_EQ(c.anyDateRangesOverlap(top(), fields({"Dauer@-2@1@1@1", x.others})), x.overlap) << &x - cases;
        // The first template covers rows 1 to 3, but only row 1 is compared. If row 2 counted as
        // well, February in the third case would meet itself among the others and give True.
        EXPECT_EQ(c.dateRangeOverlapsAny(top(), fields({"Dauer@-2@1@1-3@1"}), fields({x.others})), x.overlap)
            << &x - cases;
    }
}

TEST(DateRanges, CannotOverlapWithoutARangeField) {
    TestRun run;
    run.add("Datum", {1, 1}, "01.03.2020");
    EXPECT_THROW(run.controller().anyDateRangesOverlap(top(), fields({"Datum@-2@1@1"})), std::runtime_error);
    EXPECT_THROW(run.controller().dateRangeOverlapsAny(top(), {}, {}), std::out_of_range);
}

}  // namespace
}  // namespace varnekrules_54_0::test
