/*
 * Checks how a text with two dates lacking a year is split and how each date receives one,
 * starting from 2017.
 */
#include "rules/values/date_text/datum_bereich_text.h"

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(DatumBereichText, SplitsIntoDatesWithTheirYears) {
    using enum YearCrossing;
    // The crossing applies only when the end would precede the start: 01.01 to 31.03 stays within
    // 2017 despite EndInNextYear. A single date serves as both ends. Days are not checked, so
    // 29.02.2017 and 32.03.2017 come back as text.
    const struct {
        const char* text;
        const char* separator;
        YearCrossing crossing;
        const char* dates;
    } cases[] = {
        {"01.10-31.03", "-", None, "01.10.2017 31.03.2017"},
        {"01.10-31.03", "-", EndInNextYear, "01.10.2017 31.03.2018"},
        {"01.10.-29.02.", "-", StartInPreviousYear, "01.10.2016 29.02.2017"},
        {"01.0131.03", "", EndInNextYear, "01.01.2017 31.03.2017"},
        {"01.10", "-", EndInNextYear, "01.10.2017 01.10.2017"},
        {"01.10-32.03", "-", EndInNextYear, "01.10.2017 32.03.2017"},
    };
    for (const auto& c : cases) {
        const auto [start, end] = makeDatumBereichParser(c.text, c.separator, "dd.MM", true, 2017, c.crossing);
        EXPECT_EQ(start.getText() + " " + end.getText(), c.dates);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
