/*
 * Checks that equal calendar days count as different values when their flags differ, and that the
 * result text gathers those flags: two dates on 1 May show as 2, a third on 2 May as 3.
 */
#include "rules/engine/combiners/number_of_different_values_combiner.h"

#include <gtest/gtest.h>

#include "rules/values/date/zeb_date.h"
#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

TEST(NumberOfDifferentValuesCombiner, TellsDatesApartByTheirMarks) {
    NumberOfDifferentValuesCombiner<ZEBDate> combiner;
    combiner.add(ZEBDate(at(2020, 5, 1)), nullptr);
    combiner.add(ZEBDate(at(2020, 5, 1), true), nullptr);
    EXPECT_EQ(show(combiner.result(false)), "2 LS");
    combiner.add(ZEBDate(at(2020, 5, 2), false, true), nullptr);
    EXPECT_EQ(show(combiner.result(false)), "3 ILS");
}

}  // namespace
}  // namespace varnekrules_54_0::test
