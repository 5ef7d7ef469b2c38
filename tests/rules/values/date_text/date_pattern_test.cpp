/*
 * Checks how date patterns are used: to format a time point, to build a regular expression, to
 * switch between one and two digits, and to test a text for a real date. The expression looks only
 * at the form, while isValidDateText also consults the calendar.
 */
#include "rules/values/date_text/date_pattern.h"

#include <gtest/gtest.h>

#include "rules/base/text/pattern.h"
#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DatePattern, FormatsATimePoint) {
    // A single d or M still prints two digits, so "d.M.yyyy" gives 01.02.2017. The yy in
    // "dd.MM.yy" adds nothing and its separator goes with it.
    const struct {
        const char* pattern;
        const char* text;
    } cases[] = {
        {"d.M.yyyy", "01.02.2017"}, {"yyyy-MM-dd'T'HH:mm:ss", "2017-02-01T08:05:09"},
        {"dd.MM.", "01.02."},       {"yyyyMMdd", "20170201"},
        {"yyyy", "2017"},           {"dd.MM.yy", "01.02"},
        {"/yy", "1/2/2017"},        {"M-dd-MM", "01-02"},
        {"d-MM-dd", "02-01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatDate(at(2017, 2, 1, 8, 5, 9), c.pattern), c.text);
    }
}

TEST(DatePattern, BecomesAnExpressionWithAGroupForEachElement) {
    // The separators in the text differ from those in the pattern and still match, each in a group
    // of its own. The hour 29 passes, while day 40 below does not.
    PatternMatcher matcher(datePatternToRegex("d.MM.yyyy'T'HH"), "1-02/2017_29");
    ASSERT_TRUE(matcher.matches());
    std::string groups;
    for (int n = 1; n < matcher.groupCount(); ++n) {
        groups += matcher.group(n) + " ";
    }
    EXPECT_EQ(groups, "1 - 02 / 2017 _ 29 ");
    EXPECT_FALSE(datePatternToRegex("dd.MM").matches("40.01"));
    EXPECT_FALSE(datePatternToRegex("dd.MM").matches("01.1"));
}

TEST(DatePattern, SwitchesBetweenOptionalAndMandatoryZeros) {
    EXPECT_EQ(makeZerosOptional("dd.MM.yyyy"), "d.M.yyyy");
    EXPECT_EQ(makeZerosMandatory("d.MM."), "dd.MM.");
    EXPECT_EQ(makeZerosMandatory("M/dd"), "MM/dd");
}

TEST(DatePattern, ChecksASimpleDateText) {
    // Without a year, 29 February is refused and 28 February accepted. A month or a year may stand
    // alone, but a day with only a year is refused, as is an hour. Every dd needs two digits, so
    // "1.04.17" fails.
    const struct {
        const char* text;
        const char* pattern;
        bool valid;
    } cases[] = {
        {"29.02.16", "dd.MM.yy", true},
        {"29.02.17", "dd.MM.yy", false},
        {"31.04.17", "dd.MM.yy", false},
        {"1.04.17", "dd.MM.yy", false},
        {"01.04.1x", "dd.MM.yy", false},
        {"19000229", "yyyyMMdd", false},
        {"2902", "ddMM", false},
        {"2802", "ddMM", true},
        {"0002", "ddMM", false},
        {"13", "MM", false},
        {"12", "MM", true},
        {"17", "yy", true},
        {"0117", "ddyy", false},
        {"12", "HH", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidDateText(c.text, c.pattern), c.valid) << c.text << " as " << c.pattern;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
