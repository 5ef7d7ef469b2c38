#include "rules/values/date/german_time.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace varnekrules_54_0 {
namespace {

using boost::posix_time::hours;

/// The instant, in UTC, at which the clocks change in that month.
TimePoint clockChange(boost::gregorian::greg_year year, boost::gregorian::greg_month month) {
    const boost::gregorian::last_day_of_the_week_in_month lastSunday(boost::gregorian::Sunday, month);
    return {lastSunday.get_date(year), hours(1)};
}

}  // namespace

TimePoint toGermanLocalTime(TimePoint utc) {
    if (utc == notADateTime) {
        return utc;
    }
    const auto year = utc.date().year();
    const bool summerTime =
        utc >= clockChange(year, boost::gregorian::Mar) && utc < clockChange(year, boost::gregorian::Oct);
    return utc + hours(summerTime ? 2 : 1);
}

Date germanLocalDate(TimePoint utc) {
    return toGermanLocalTime(utc).date();
}

TimePoint germanLocalNow() {
    return toGermanLocalTime(boost::posix_time::second_clock::universal_time());
}

Date germanLocalToday() {
    return germanLocalNow().date();
}

int currentYear() {
    return germanLocalToday().year();
}

int expandTwoDigitYear(int twoDigitYear, int thisYear) {
    const int inThisCentury = thisYear / 100 * 100 + twoDigitYear;
    return inThisCentury <= thisYear ? inThisCentury : inThisCentury - 100;
}

}  // namespace varnekrules_54_0
