#include "util/time/calendar.h"

#include <gmock/gmock.h>

#include "util/time/simple_date.h"

namespace tavo::util {
namespace {

TEST(Calendar, CountsDaysFromTheYearOne) {
    EXPECT_EQ(dayNumber(1, 1, 1), 1);
    EXPECT_EQ(dayNumber(2017, 3, 1), 736'389);
    EXPECT_EQ(SimpleDate(2016, 12, 31).dayOfYear(), 366);
    EXPECT_FALSE(isLeapYear(0));
    EXPECT_EQ(daysBeforeMonth(99, 2017), 365);
    EXPECT_EQ(daysBeforeMonth(-1, 2017), 0);
}

}  // namespace
}  // namespace tavo::util
