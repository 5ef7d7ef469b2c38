#include "util/time/simple_time.h"

#include <gmock/gmock.h>

#include "util/time/calendar.h"

namespace tavo::util {
namespace {

using testing::FieldsAre;

TEST(SimpleTime, CarriesAndBorrowsDays) {
    SimpleTime time(23, 30, 0, 0);
    EXPECT_EQ(time.add(1, 0, 0, 5), 1);
    EXPECT_EQ(time.format("%T.%X"), "00:30:00.005");
    EXPECT_EQ(time.subtract(0, 30, 0, 5), 0);
    EXPECT_EQ(time.subtract(0, 0, 0, 1), -1);
    EXPECT_EQ(time.format("%T.%X"), "23:59:59.999");
    EXPECT_EQ((time + SimpleTime(2, 0, 0, 1) - SimpleTime(0, 1, 0, 0)).toString(), "01:59:00");
}

TEST(SimpleTime, CountsWhatIsOutOfRangeAsZero) {
    EXPECT_EQ(SimpleTime(25, 60, -1, 0), SimpleTime(0, 0, 0, 0));
    EXPECT_THAT(splitSeconds(86'399), FieldsAre(23, 59, 59, 0));
    EXPECT_THAT(splitSeconds(86'400), FieldsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace tavo::util
