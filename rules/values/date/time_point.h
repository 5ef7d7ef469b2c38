#pragma once

#include <boost/date_time/posix_time/posix_time_duration.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

namespace varnekrules_54_0 {

/// A date of the years 1400 to 9999 with a time of day in microseconds.
using TimePoint = boost::posix_time::ptime;
using Date = boost::gregorian::date;

/// Stands for a missing or invalid date. It equals itself and sorts after every real time point.
inline constexpr TimePoint notADateTime{};

}  // namespace varnekrules_54_0
