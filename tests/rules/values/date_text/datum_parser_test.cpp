#include "rules/values/date_text/datum_parser.h"

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum PeriodBoundary;

TEST(DatumParser, ReadsATextByItsPattern) {
    const struct {
        const char* text;
        const char* pattern;
        TimePoint time;
    } cases[] = {
        {"29.02.2016", "dd.MM.yyyy", at(2016, 2, 29)},
        {"1.12.2017", "d.M.yyyy", at(2017, 12, 1)},
        {"112017", "dMyyyy", at(2017, 1, 1)},
        {"20170531", "yyyyMMdd", at(2017, 5, 31)},
        {"2017", "yyyy", at(2017, 1, 1)},
        {"2017-05-31T08:05:09", "yyyy-MM-dd'T'HH:mm:ss", at(2017, 5, 31, 8, 5, 9)},
        {"23:59", "HH:mm", at(1970, 1, 1, 23, 59)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatumParser(c.text, c.pattern).toTimeChecked(), c.time);
    }
}

TEST(DatumParser, RefusesATextOfAnotherForm) {
    for (const char* text :
         {"", "01-02-2017", "1.02.2017", "40.01.2017", "01.20.2017", "01.02.17", "01.02.2017 ", "01.02.2O17"}) {
        const DatumParser parser(text, "dd.MM.yyyy");
        EXPECT_EQ(thrownMessage([&] { parser.toTimeChecked(); }),
                  "ParserFehler - es konnte keine \"datumPartsList\" aufgebaut werden.")
            << text;
        EXPECT_EQ(parser.toTime(), at(1970, 1, 1));
        EXPECT_EQ(parseDatumWithYear(parser, 2017), notADateTime);
        EXPECT_EQ(parseDatumForPeriod(parser, End, 2017), notADateTime);
    }
    EXPECT_FALSE(DatumParser("01.01", "dd.dd").matches());
    EXPECT_FALSE(DatumParser("-", "-").matches());
}

TEST(DatumParser, RefusesAnImpossibleDate) {
    for (const DatumParser& parser :
         {DatumParser("29.02.2017", "dd.MM.yyyy"), DatumParser("29.02", "dd.MM"), DatumParser("13", "MM"),
          DatumParser("32", "dd"), DatumParser("1399", "yyyy"), DatumParser("24:00", "HH:mm")}) {
        EXPECT_EQ(
            thrownMessage([&] { parser.toTimeChecked(); }),
            "ParserFehler - Die einzelnen Werte fuer Tag, Monat, Jahr, Stunde, Minute und Sekunde sind ungueltig.")
            << parser.getText();
    }
    EXPECT_THROW(DatumParser("29.02.2017", "dd.MM.yyyy").toTime(), std::out_of_range);
}

TEST(DatumParser, CompletesADateToTheEndsOfItsPeriod) {
    const struct {
        const char* text;
        const char* pattern;
        TimePoint start;
        TimePoint end;
    } cases[] = {
        {"02.2016", "MM.yyyy", at(2016, 2, 1), at(2016, 2, 29)},
        {"2015", "yyyy", at(2015, 1, 1), at(2015, 12, 31)},
        {"04", "MM", at(2017, 4, 1), at(2017, 4, 30)},
        {"31.12.", "dd.MM.", at(2017, 12, 31), at(2017, 12, 31)},
        {"08:30", "HH:mm", at(1970, 1, 1, 8, 30), at(1970, 1, 1, 8, 30)},
        {"13.2017", "MM.yyyy", notADateTime, notADateTime},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseDatumForPeriod({c.text, c.pattern}, Start, 2017), c.start);
        EXPECT_EQ(parseDatumForPeriod({c.text, c.pattern}, End, 2017), c.end);
        EXPECT_EQ(parseDatumWithYear({c.text, c.pattern}, 2017), c.start);
    }
}

TEST(DatumParser, ReadsDayAndMonthWithOrWithoutTheLastDot) {
    for (const char* text : {"29.02", "29.02."}) {
        for (const char* pattern : {"dd.MM", "dd.MM."}) {
            DatumParser parser(text, pattern);
            parser.prepareForYear(pattern, true, 2016);
            EXPECT_EQ(parser.toTimeChecked(), at(2016, 2, 29));
        }
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
