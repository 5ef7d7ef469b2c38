#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Dates, AreReadByTheFormatOfTheirField) {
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
        const std::vector<int> indices(run.meta.getMaxIndicesZuFeldname(x.name).size(), 1);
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
    EXPECT_EQ(show(c.dateFromText("24.12", "dd.MM")), "2020-12-24");
    EXPECT_EQ(show(c.dateFromText("20x7", "yyyy")), "none");
}

TEST(DateArithmetic, TakesPartsMovesAndMeasuresInEachUnit) {
    const ZEBDate date(at(2019, 2, 28, 10, 20, 30));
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

TEST(DateArithmetic, KnowsTheQuarters) {
    const struct {
        ZEBDate date;
        const char* quarter;
    } cases[] = {
        {ZEBDate(at(2017, 1, 1)), "1"}, {ZEBDate(at(2017, 3, 31)), "1"},
        {ZEBDate(at(2017, 4, 1)), "2"}, {ZEBDate(at(2017, 12, 31), true), "4 LS"},
        {ZEBDate::EMPTY, "0 LS"},       {ZEBDate::INVALID, "0 I"},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(show(Builtins::quarterOf(x.date)), x.quarter) << show(x.date);
    }
}

TEST(DateArithmetic, SplitsAndJoinsDayAndTime) {
    const ZEBDate date(at(2019, 2, 28, 10, 20, 30) + boost::posix_time::milliseconds(5), true);
    EXPECT_EQ(show(Builtins::dateOnly(date)), "2019-02-28 uncertain");
    EXPECT_EQ(show(Builtins::timeOfDay(date)), "1970-01-01 10:20:30 uncertain");
    EXPECT_EQ(show(Builtins::dateOnly(ZEBDate::INVALID)), "none invalid");
    EXPECT_EQ(show(Builtins::timeOfDay(ZEBDate::EMPTY)), "none uncertain");
    EXPECT_EQ(show(Builtins::dateWithTime(ZEBDate(at(2020, 5, 1, 8)), Builtins::timeOfDay(date))),
              "2020-05-01 10:20:30 uncertain");
    EXPECT_EQ(show(Builtins::dateWithTime(date, ZEBDate::INVALID)), "none invalid");
}

TEST(DateArithmetic, BuildsDatesFromNumbers) {
    const struct {
        const char *day, *month, *century, *year, *date;
    } cases[] = {
        {"1", "2", "20", "0", "2000-02-01"},       {"1 L", "2", "20", "17", "2017-02-01 uncertain"},
        {"1", "2", "20", "0 L", "none uncertain"}, {"1", "2", "0", "2017", "none"},
        {"31", "2", "20", "17", "none"},           {"1", "2 I", "20", "17", "none invalid"},
        {"1", "2", "42949693", "13", "none"},  // 2^32 + 2017
    };
    for (const auto& x : cases) {
        const ZEBDate date =
            Builtins::dateOfDayMonthCenturyYear(number(x.day), number(x.month), number(x.century), number(x.year));
        EXPECT_EQ(show(date), x.date) << &x - cases;
    }
    EXPECT_EQ(show(Builtins::dateOfDayMonthYear(number("1"), number("2"), number("2017 S"))), "2017-02-01 uncertain");
    EXPECT_EQ(show(Builtins::dateOfDayMonthYear(number("1"), number("2"), number("67553"))), "none");  // 2^16 + 2017
    EXPECT_THROW(Builtins::dateOfDayMonthYear(number("1"), number("NaN"), number("2017")), DivisionByZero);
    EXPECT_EQ(show(Builtins::timeOfHourMinuteSecond(number("23"), number("0"), number("5"))), "1970-01-01 23:00:05");
    EXPECT_EQ(show(Builtins::timeOfHourMinuteSecond(number("23"), number("0 L"), number("5"))), "none uncertain");
}

}  // namespace
}  // namespace varnekrules_54_0::test
