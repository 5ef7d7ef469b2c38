#include "util/time/tavo_date.h"

#include <limits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <boost/numeric/conversion/converter_policies.hpp>
#include <gmock/gmock.h>

namespace tavo::util {
namespace {

using testing::FieldsAre;

std::string written(const TavoDate& moment) {
    return moment.format("%F %T.%X");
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
    EXPECT_EQ(written(start + 1), "01.01.2017 18:00:00.000");

    moment.setYear(std::numeric_limits<int>::max());
    EXPECT_THROW(moment.difference(start), boost::numeric::positive_overflow);
}

}  // namespace
}  // namespace tavo::util
