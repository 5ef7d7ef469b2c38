#pragma once

#include "rules/values/date/time_point.h"
#include "rules/values/zeb_value.h"

namespace varnekrules_54_0 {

/// The date range of the rules.
class ZEBDateRange final : public ZEBValue {
public:
    /// An absent field: no ends, uncertain.
    static const ZEBDateRange EMPTY;
    /// A field that is not applicable: no ends, invalid.
    static const ZEBDateRange INVALID;
    /// No ends and no marks.
    static const ZEBDateRange NOT_A_DATE;

    constexpr ZEBDateRange(TimePoint start, TimePoint end, bool uncertain = false, bool invalid = false)
        : start_(start), end_(end), uncertain_(uncertain), invalid_(invalid) {}

    TimePoint getStart() const { return start_; }
    TimePoint getEnd() const { return end_; }
    bool isInvalid() const override { return invalid_; }
    bool isUncertain() const override { return uncertain_; }
    bool hasValue() const override { return start_ != notADateTime && end_ != notADateTime; }

    ZEBDateRange withUncertain() const { return {start_, end_, true, invalid_}; }

    /// By start, then by end, then by the marks.
    bool operator==(const ZEBDateRange& other) const;
    bool operator<(const ZEBDateRange& other) const;

private:
    TimePoint start_;
    TimePoint end_;
    bool uncertain_;
    bool invalid_;
};

}  // namespace varnekrules_54_0
