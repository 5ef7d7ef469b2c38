#include "rules/values/date/zeb_date_range.h"

#include <tuple>

namespace varnekrules_54_0 {

constinit const ZEBDateRange ZEBDateRange::EMPTY{notADateTime, notADateTime, /*uncertain=*/true};
constinit const ZEBDateRange ZEBDateRange::INVALID{notADateTime, notADateTime, /*uncertain=*/false, /*invalid=*/true};
constinit const ZEBDateRange ZEBDateRange::NOT_A_DATE{notADateTime, notADateTime};

bool ZEBDateRange::operator==(const ZEBDateRange& other) const {
    return std::tie(start_, end_, uncertain_, invalid_) ==
           std::tie(other.start_, other.end_, other.uncertain_, other.invalid_);
}

bool ZEBDateRange::operator<(const ZEBDateRange& other) const {
    return std::tie(start_, end_, uncertain_, invalid_) <
           std::tie(other.start_, other.end_, other.uncertain_, other.invalid_);
}

}  // namespace varnekrules_54_0
