#include "util/time/clock.h"

#include <gmock/gmock.h>

#include "util/time/tavo_date.h"

namespace tavo::util {
namespace {

using testing::FieldsAre;

TEST(Clock, AgreesWithTheSystem) {
    TimeValue time;
    TimeZone zone;
    ASSERT_EQ(getTimeOfDay(&time, &zone), 0);
    EXPECT_NEAR(time.seconds, std::time(nullptr), 60);

    const std::int64_t localSeconds = (TavoDate().toMilliseconds() - SimpleDate(1970, 1, 1).toMilliseconds()) / 1000;
    EXPECT_NEAR(localSeconds, time.seconds + localNow().fields.tm_gmtoff, 60);
    EXPECT_THAT(fileTimeToTimeValue(116'444'736'000'000'000 + 25'000'019), FieldsAre(2, 500'001));
}

}  // namespace
}  // namespace tavo::util
