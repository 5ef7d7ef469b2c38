#pragma once

#include <span>

#include "rules/base/logging/validation_logger.h"
#include "rules/values/date/time_point.h"

namespace varnekrules_54_0 {

/// A period that includes both its ends.
class DatumBereich {
public:
    /// Throws `std::runtime_error` when an end is not-a-date-time.
    DatumBereich(TimePoint start, TimePoint end, const ValidationLogger& logger);

    /// The start is not after the end.
    bool isOrdered() const;
    /// Both periods are ordered and share at least one instant.
    bool overlaps(const DatumBereich& other) const;
    bool overlapsAny(std::span<const DatumBereich> others) const;

private:
    TimePoint start_;
    TimePoint end_;
    [[maybe_unused]] ValidationLogger logger_;
};

}  // namespace varnekrules_54_0
