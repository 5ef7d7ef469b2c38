/*
 * Checks the conversion of UTC times to German local time and date, the current local time, and
 * the expansion of two-digit years. The conversion is tested one second before and exactly at each
 * change of the clocks.
 */
#include "rules/values/date/german_time.h"

#include <chrono>

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

TEST(GermanTime, ChangesOnTheLastSundaysOfMarchAndOctober) {
    // The days of the changes as Europe/Berlin of the tz database has them.
    const struct {
        int year;
        int marchDay;
        int octoberDay;
    } changes[] = {{1996, 31, 27}, {2000, 26, 29}, {2004, 28, 31}, {2013, 31, 27},
                   {2017, 26, 29}, {2021, 28, 31}, {2037, 29, 25}};
    for (const auto& c : changes) {
        EXPECT_EQ(toGermanLocalTime(at(c.year, 1, 15, 12)), at(c.year, 1, 15, 13));
        EXPECT_EQ(toGermanLocalTime(at(c.year, 3, c.marchDay, 0, 59, 59)), at(c.year, 3, c.marchDay, 1, 59, 59));
        // Both changes happen at 01:00 UTC. In March local time jumps from 01:59:59 to 03:00; in
        // October it falls from 02:59:59 back to 02:00, so that local hour occurs twice.
        EXPECT_EQ(toGermanLocalTime(at(c.year, 3, c.marchDay, 1)), at(c.year, 3, c.marchDay, 3));
        EXPECT_EQ(toGermanLocalTime(at(c.year, 10, c.octoberDay, 0, 59, 59)), at(c.year, 10, c.octoberDay, 2, 59, 59));
        EXPECT_EQ(toGermanLocalTime(at(c.year, 10, c.octoberDay, 1)), at(c.year, 10, c.octoberDay, 2));
    }
    // Local midnight is 23:00 UTC in winter and 22:00 UTC in summer, so the date is already the
    // next day.
    EXPECT_EQ(germanLocalDate(at(2016, 12, 31, 23)), Date(2017, 1, 1));
    EXPECT_EQ(germanLocalDate(at(2017, 6, 30, 22)), Date(2017, 7, 1));
}

TEST(GermanTime, NowIsTheSystemClockInGermany) {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const TimePoint utc = at(1970, 1, 1) + boost::posix_time::seconds(sinceEpoch / std::chrono::seconds(1));
    // The clock is read twice and utc is cut to whole seconds, so the two times can differ
    // slightly.
    EXPECT_LT((germanLocalNow() - toGermanLocalTime(utc)).abs(), boost::posix_time::minutes(1));
}

TEST(GermanTime, TwoDigitYearsNeverLieInTheFuture) {
    // The second argument is the current year: 26 may still mean 2026, but 27 would lie ahead and
    // becomes 1927.
    EXPECT_EQ(expandTwoDigitYear(0, 2026), 2000);
    EXPECT_EQ(expandTwoDigitYear(26, 2026), 2026);
    EXPECT_EQ(expandTwoDigitYear(27, 2026), 1927);
}

}  // namespace
}  // namespace varnekrules_54_0::test
