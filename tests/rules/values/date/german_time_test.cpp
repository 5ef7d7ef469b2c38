#include "rules/values/date/german_time.h"

#include <chrono>

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

TEST(GermanTime, ChangesOnTheLastSundaysOfMarchAndOctober) {
    EXPECT_EQ(toGermanLocalTime(at(2017, 3, 26, 0, 59, 59)), at(2017, 3, 26, 1, 59, 59));
    EXPECT_EQ(toGermanLocalTime(at(2017, 3, 26, 1)), at(2017, 3, 26, 3));
    EXPECT_EQ(toGermanLocalTime(at(2021, 10, 31, 0, 59, 59)), at(2021, 10, 31, 2, 59, 59));
    EXPECT_EQ(toGermanLocalTime(at(2021, 10, 31, 1)), at(2021, 10, 31, 2));
    EXPECT_EQ(germanLocalDate(at(2016, 12, 31, 23)), Date(2017, 1, 1));
}

TEST(GermanTime, NowIsTheSystemClockInGermany) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const TimePoint utc = at(1970, 1, 1) + boost::posix_time::seconds(sinceEpoch / std::chrono::seconds(1));
    EXPECT_LT((germanLocalNow() - toGermanLocalTime(utc)).abs(), boost::posix_time::minutes(1));
}

TEST(GermanTime, TwoDigitYearsNeverLieInTheFuture) {
    EXPECT_EQ(expandTwoDigitYear(0, 2026), 2000);
    EXPECT_EQ(expandTwoDigitYear(26, 2026), 2026);
    EXPECT_EQ(expandTwoDigitYear(27, 2026), 1927);
}

}  // namespace
}  // namespace varnekrules_54_0::test
