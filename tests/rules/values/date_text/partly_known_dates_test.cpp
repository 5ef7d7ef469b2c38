#include <array>

#include <gtest/gtest.h>

#include "rules/values/date_text/datum_parser.h"
#include "tests/rules/values/test_values.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using Token = DatumFormatToken;

DatumParser german(const char* text) {
    return {text, "d.M.yyyy"};
}

TEST(PartlyKnownDate, AllowsOnlyTheUnknownPartsOfItsKind) {
    const struct {
        const char* text;
        std::array<int, 4> errorByKind;
    } cases[] = {
        {"00.05.2017", {0, 0, 0, 0}},    {"00.00.2017", {0, 57, 0, 0}},   {"00.00.0000", {0, 57, 59, 0}},
        {"15.05.0000", {0, 59, 59, 62}}, {"15.00.0000", {0, 57, 60, 62}}, {"15.00.2017", {0, 57, 60, 60}},
        {"1.0.2017", {0, 58, 61, 61}},   {"00.0.2017", {0, 58, 63, 63}},  {"00.0.0000", {0, 58, 63, 66}},
        {"0.5.2017", {0, 64, 64, 64}},   {"0.00.2017", {0, 64, 65, 65}},  {"0.0.0000", {0, 64, 64, 65}},
        {"0.5.0000", {0, 64, 64, 62}},
    };
    for (const auto& c : cases) {
        for (int kind = 0; kind < 4; ++kind) {
            EXPECT_EQ(static_cast<int>(german(c.text).checkTeilbekanntheit(Teilbekanntheit{kind})),
                      c.errorByKind.at(kind))
                << c.text << " of kind " << kind;
        }
    }
    EXPECT_EQ(thrownMessage([] { german("1.1.2017").checkTeilbekanntheit(Teilbekanntheit{4}); }),
              "Unbekannte Art der Teilbekanntheit: '4");
}

TEST(PartlyKnownDate, IsFilledRestoredAndBounded) {
    const struct {
        const char* pattern;
        const char* text;
        const char* filled;
        const char* last;
    } cases[] = {
        {"dd.MM.yyyy", "00.00.2017", "01.01.2017", "31.12.2017"},
        {"d.M.yyyy", "29.2.0000", "29.2.2000", "29.2.0000"},
        {"yyyyMMdd", "20160200", "20160201", "20160229"},
        {"yyyy-MM", "2017-00", "2017-01", "2017-12"},
    };
    for (const auto& c : cases) {
        DatumParser parser(c.text, c.pattern);
        const std::vector<Token> unknownParts = parser.fillUnknownParts();
        EXPECT_EQ(parser.getText(), c.filled);
        parser.restoreUnknownParts(unknownParts);
        EXPECT_EQ(parser.getText(), c.text);
        parser.applyPeriodBoundary(PeriodBoundary::End);
        EXPECT_EQ(parser.getText(), c.last);
    }
    DatumParser parser = german("00.00.2017");
    parser.applyPeriodBoundary(PeriodBoundary::Start);
    EXPECT_EQ(parser.getText(), "01.01.2017");
}

TEST(PartlyKnownDate, AMissingPartIsEmptyAndCannotBeSet) {
    for (DatumParser parser :
         {DatumParser("01.02", "dd.MM.yyyy"), DatumParser("010220", "ddMMyyyy"), DatumParser("", "yyyy")}) {
        const std::string text = parser.getText();
        EXPECT_EQ(parser.partText(Token::year), "");
        EXPECT_FALSE(parser.setPart(Token::year, "2017"));
        EXPECT_EQ(parser.getText(), text);
    }
    EXPECT_FALSE(DatumParser("201711", "yyyyMd").setPart(Token::day, "31"));
    EXPECT_FALSE(german("1.2.2017").setPart(Token::month, "2"));
    EXPECT_EQ(thrownMessage([] { DatumParser("01.02", "dd.MM").setPart(Token::year, "2017"); }),
              "Illegales TeilbekanntesDatum dd.MM, .");
}

TEST(PartlyKnownDate, SortsAfterEveryDateItMayStandFor) {
    using boost::posix_time::milliseconds;
    EXPECT_EQ(german("15.05.2017").toTimeTeilbekannt(), at(2017, 5, 15));
    EXPECT_EQ(german("00.02.2016").toTimeTeilbekannt(), at(2016, 3, 1) - milliseconds(3));
    EXPECT_EQ(german("00.00.2017").toTimeTeilbekannt(), at(2018, 1, 1) - milliseconds(2));
    EXPECT_EQ(german("00.00.0000").toTimeTeilbekannt(), at(4001, 1, 1) - milliseconds(1));
    EXPECT_EQ(DatumParser("29.02", "dd.MM").toTimeTeilbekannt(), at(4000, 3, 1) - milliseconds(3));
    EXPECT_EQ(DatumParser("08:30", "HH:mm").toTimeTeilbekannt(), at(1970, 1, 1, 8, 30));
    EXPECT_THROW(german("1.0.2017").toTimeTeilbekannt(), std::out_of_range);
}

}  // namespace
}  // namespace varnekrules_54_0::test
