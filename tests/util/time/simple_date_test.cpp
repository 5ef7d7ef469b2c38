#include "util/time/simple_date.h"

#include <chrono>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(SimpleDate, MovesAsTheStandardCalendarDoes) {
    namespace chrono = std::chrono;
    const chrono::sys_days start = chrono::year{1896} / 1 / 1;
    for (int days = 0; days < 45'000; ++days) {
        const chrono::year_month_day expected = start + chrono::days{days};
        const SimpleDate date = SimpleDate(1896, 1, 1) + days;
        ASSERT_EQ(chrono::year{date.getYear()} / date.getMonth() / date.getDay(), expected) << days;
    }
    EXPECT_EQ((SimpleDate(2016, 3, 1) - 1).toString(), "29.02.2016");
}

TEST(SimpleDate, ServesAsACountOfDays) {
    EXPECT_EQ((SimpleDate(2016, 12, 30) + SimpleDate(1, 1, 3)).toString(), "02.01.2017");
    for (const int days : {-400'000, -1096, -1, 0, 59, 1'000'000'000}) {
        const SimpleDate start(2017, 1, 1);
        EXPECT_EQ((start + days - start).dayNumber(), days);
    }
}

}  // namespace
}  // namespace tavo::util
