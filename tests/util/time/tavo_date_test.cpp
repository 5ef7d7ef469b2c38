#include "util/time/tavo_date.h"

#include <chrono>
#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

#include "util/time/calendar.h"
#include "util/time/clock.h"

namespace tavo::util {
namespace {

using testing::FieldsAre;

std::string written(const TavoDate& moment) {
    return moment.format("%F %T.%X");
}

TEST(Calendar, CountsDaysFromTheYearOne) {
    EXPECT_EQ(dayNumber(1, 1, 1), 1);
    EXPECT_EQ(dayNumber(2017, 3, 1), 736'389);
    EXPECT_EQ(SimpleDate(2016, 12, 31).dayOfYear(), 366);
    EXPECT_FALSE(isLeapYear(0));
    EXPECT_EQ(daysBeforeMonth(99, 2017), 365);
    EXPECT_EQ(daysBeforeMonth(-1, 2017), 0);
}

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

TEST(TavoDate, WritesEveryToken) {
    const TavoDate moment({2017, 2, 5}, {13, 7, 9, 45});
    EXPECT_EQ(moment.format("%H|%I|%M|%p|%r|%R|%S|%T|%X"), "13|01|07|pm|01:07:09 pm|13:07|09|13:07:09|045");
    EXPECT_EQ(moment.format("%C|%d|%D|%e|%F|%m|%y|%Y"), "20|05|05.02.17|2|05.02.2017|02|17|2017");
    EXPECT_EQ(moment.format("%c|%%Y|%Q"), "13:07:09 05.02.2017|%2017|%Q");
    EXPECT_EQ(SimpleDate(12345, 13, -5).toString(), "-05.13.12345");
    EXPECT_EQ(SimpleTime(0, 0, 0, 0).format("%I %p"), "12 am");
    EXPECT_EQ(SimpleTime(12, 0, 0, 0).format("%I %p"), "12 pm");
}

TEST(TavoDate, ReadsDateAndTime) {
    EXPECT_EQ(written(TavoDate("01.02.2017 913:45:10")), "01.02.2017 13:45:10.000");
    EXPECT_EQ(written(TavoDate("1.2.2017")), "01.02.2017 00:00:00.000");
    for (const char* text : {"", "1.2", "1.2.2017.", "01.02.2017 13:45"}) {
        EXPECT_THROW(TavoDate{text}, boost::bad_lexical_cast) << text;
    }
}

TEST(TavoDate, ReadsAsMuchOfTheCompactFormAsThereIs) {
    const struct {
        const char* text;
        bool result;
        const char* expected;
    } cases[] = {
        {"20170315134501", true, "15.03.2017 13:45:01.000"},
        {"2017", true, "00.00.2017 00:00:00.000"},
        {"abc", true, "00.00.0000 00:00:00.000"},
        {" ", false, "03.02.2001 04:05:06.007"},
    };
    for (const auto& c : cases) {
        TavoDate moment({2001, 2, 3}, {4, 5, 6, 7});
        EXPECT_EQ(moment.parseCompact(c.text), c.result) << c.text;
        EXPECT_EQ(written(moment), c.expected);
    }
}

TEST(TavoDate, MovesAcrossMidnightAndMeasuresTheWay) {
    const TavoDate start("31.12.2016 18:00:00");
    TavoDate moment = start;
    moment.add(1, 1, 2, 12, 3, 4, 5);
    EXPECT_EQ(written(moment), "03.01.2017 06:03:04.005");
    EXPECT_THAT(moment.difference(start), FieldsAre(true, 2, 12, 4, 3, 5));
    EXPECT_THAT(start.difference(moment), FieldsAre(false, 2, 12, 4, 3, 5));
    EXPECT_GT(moment - 2, start);
    moment.subtract(1, 1, 2, 12, 3, 4, 5);
    EXPECT_EQ(moment, start);

    moment.setYear(std::numeric_limits<int>::max());
    EXPECT_THROW(moment.difference(start), boost::numeric::positive_overflow);
}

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
