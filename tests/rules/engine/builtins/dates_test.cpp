/*
 * Checks how a single date comes out of a field, out of a text with a given pattern, and out of
 * the run itself. The same text can end differently by route: the field's own format marks an
 * impossible day as invalid, whereas a given pattern yields a plain none. Parts that a text leaves
 * out are filled in, for example the year of a day and month.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Dates, AreReadByTheFormatOfTheirField) {
    // A missing month or day becomes the first, a missing year 2020, and a bare time falls on
    // 1970-01-01. Titel yields a plain none although its text looks like a date, because the
    // format of the field decides.
    const struct {
        const char *name, *value, *date;
    } cases[] = {
        {"Datum", "29.02.2016", "2016-02-29"},
        {"Jahr", "2017", "2017-01-01"},
        {"Monat", "05.2017", "2017-05-01"},
        {"Stichtag", "31.12", "2020-12-31"},
        {"Uhrzeit", "10:30:05", "1970-01-01 10:30:05"},
        {"Geburtsdatum_0", "00.00.1980", "1980-01-01"},
        {"Geburtsdatum_0", "00.00.0000", "none invalid"},
        {"Datum", "", "none uncertain"},
        {"Datum", "30.02.2016", "none invalid"},
        {"Titel", "29.02.2016", "none"},
        {"Zeitraum", "01.01.2020-31.12.2020", "none"},
    };
    for (const auto& x : cases) {
        TestRun run;
        // Builds one index of 1 for each level the field has, so that fields of different depth
        // fit the same loop.
        const std::vector<int> indices(run.meta.getMaxIndicesZuFeldname(x.name).size(), 1);
        // An empty value is not stored at all, which makes the field absent and its date
        // uncertain.
        if (*x.value != '\0') {
            run.add(x.name, indices, x.value);
        }
        const RtInternalIdentifier identifier(x.name, {indices.begin(), indices.end()}, noUsb);
        EXPECT_EQ(show(run.controller().dateValue(top(), IdentifierTemplate(identifier))), x.date) << x.value;
    }
}

TEST(Dates, AreReadByAGivenPatternTowardsEitherEndOfTheirPeriod) {
    const struct {
        const char *text, *start, *end;
    } cases[] = {
        {"15.02.2016", "2016-02-15", "2016-02-15"},
        {"00.02.2016", "2016-02-01", "2016-02-29"},
        {"00.00.2016", "2016-01-01", "2016-12-31"},
        {"00.00.0000", "none invalid", "none invalid"},
        {"gestern", "none", "none"},
        {"31.02.2016", "none", "none"},
        {"00.13.2016", "none", "none"},
    };
    for (const auto& x : cases) {
        TestRun run;
        run.add("Titel", {1, 1}, x.text);
        // The flag picks the end of the period: with true, 00.02.2016 becomes 2016-02-01, with
        // false 2016-02-29.
        EXPECT_EQ(show(run.controller().dateWithPattern(instance("Titel@-2@1@1"), true, "dd.MM.yyyy")), x.start);
        EXPECT_EQ(show(run.controller().dateWithPattern(instance("Titel@-2@1@1"), false, "dd.MM.yyyy")), x.end);
    }
    EXPECT_EQ(show(Builtins::dateOfStringWithPattern(ZEBString::EMPTY, true, "yyyy")), "none uncertain");
}

TEST(Dates, OfTheRunComeFromTheParametersAndTheDataType) {
    TestRun run;
    run.parameters.referenzZeit = at(2021, 3, 31, 23, 59);
    const Builtins& c = run.controller();
    EXPECT_EQ(show(c.referenceTime()), "2021-03-31 23:59:00");
    EXPECT_EQ(show(c.referenceDate()), "2021-03-31");
    EXPECT_EQ(show(c.veranlagungszeitraumDate()), "2020-01-01");
    // The year comes from the assessment period, 2020, and not from the reference time, which lies
    // in 2021.
    EXPECT_EQ(show(c.dateFromText("24.12", "dd.MM")), "2020-12-24");
    EXPECT_EQ(show(c.dateFromText("20x7", "yyyy")), "none");
}

}  // namespace
}  // namespace varnekrules_54_0::test
