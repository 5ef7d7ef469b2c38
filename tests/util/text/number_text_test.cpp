#include "util/text/number_text.h"

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(NumberText, IsPreparedNormalisedAndPadded) {
    const struct {
        const char *text, *prepared, *normalised, *padded;
    } cases[] = {
        {" ", "", "0", "000"},           {"-", "-0", "-0", "-000"},     {"+ 12", "12", "12", "012"},
        {" -,5", "-0,5", "-,5", "-0,5"}, {"0007", "0007", "7", "0007"}, {" -00,5 ", "-00,5", "-0,5", "-00,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prepareNumberText(c.text), c.prepared);
        EXPECT_EQ(normaliseNumberText(c.text), c.normalised);
        EXPECT_EQ(zeroPad(c.text, 3), c.padded);
    }
}

TEST(NumberText, IsGroupedBehindItsSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},     {"-123", "-123"}, {"123456", "123.456"}, {"1234567,8901", "1.234.567,8901"}, {"x+1234", "+1.234"},
        {",5", ",5"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(groupThousands(text), grouped);
    }
}

TEST(NumberText, IsRecognised) {
    const struct {
        const char* text;
        bool integer, decimal, twoDecimals;
    } cases[] = {
        {" +12 ", true, true, false}, {"-", false, true, false},       {"1,5", false, true, false},
        {",50 ", false, true, true},  {"1,2,34", false, false, false}, {"1.50", false, false, false},
        {" ", false, false, false},   {"ä", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(isDecimalNumber(c.text), c.decimal) << c.text;
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals) << c.text;
    }
}

}  // namespace
}  // namespace tavo::util
