/*
 * Checks when two DatumBereich periods overlap, singly and against a list. Both ends belong to a
 * period, so sharing one day is enough, and a missing date is refused on construction.
 */
#include "rules/values/date/datum_bereich.h"

#include <array>

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"
#include "tests/support/recording_logger.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DatumBereich, OverlapsWhenOrderedPeriodsTouch) {
    RecordingLogger sink;
    const ValidationLogger logger(sink);
    const auto days = [&](int first, int last) { return DatumBereich(at(2017, 1, first), at(2017, 1, last), logger); };
    EXPECT_TRUE(days(1, 10).overlaps(days(10, 10)));
    EXPECT_TRUE(days(10, 20).overlapsAny(std::array{days(1, 9), days(1, 10)}));
    EXPECT_FALSE(days(10, 20).overlapsAny(std::array{days(1, 9), days(21, 22), days(15, 14)}));
    // A period whose start lies after its end can be constructed but overlaps nothing, even though
    // both of its days lie within 1 to 31 January.
    EXPECT_FALSE(days(15, 14).overlaps(days(1, 31)));
    EXPECT_EQ(thrownMessage([&] { return DatumBereich(at(2017, 1, 1), notADateTime, logger); }),
              "Der Konstruktor DatumBereich darf nicht mit einem invaliden Datum aufgerufen werden.");
}

}  // namespace
}  // namespace varnekrules_54_0::test
