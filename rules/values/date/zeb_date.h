#pragma once

#include "rules/values/date/calendar_field.h"
#include "rules/values/date/time_point.h"
#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/zeb_value.h"

namespace varnekrules_54_0 {

/// The date, or date with time of day, of the rules.
class ZEBDate final : public ZEBValue {
public:
    /// An absent field: no time, uncertain.
    static const ZEBDate EMPTY;
    /// A field that is not applicable: no time, invalid.
    static const ZEBDate INVALID;
    /// No time and no marks.
    static const ZEBDate NOT_A_DATE;

    constexpr explicit ZEBDate(TimePoint time, bool uncertain = false, bool invalid = false)
        : time_(time), uncertain_(uncertain), invalid_(invalid) {}
    /// `date` moved by the integer part of `amount`, as `addToTime` does it and with its exception. `INVALID` when an
    /// operand is invalid; without time when `date` has none, or `amount` is NaN or its integer part no int.
    ZEBDate(const ZEBDate& date, const ZEBRationalNumber& amount, CalendarField field);

    TimePoint getTime() const { return time_; }
    bool isInvalid() const override { return invalid_; }
    bool isUncertain() const override { return uncertain_; }
    bool hasValue() const override { return time_ != notADateTime; }

    ZEBDate withUncertain() const { return ZEBDate(time_, true, invalid_); }

    /// A date without time gives way to the other; `INVALID` when either is invalid.
    static ZEBDate max(const ZEBDate& a, const ZEBDate& b);
    static ZEBDate min(const ZEBDate& a, const ZEBDate& b);

    /// By time, then by the marks.
    bool operator==(const ZEBDate& other) const;
    bool operator<(const ZEBDate& other) const;

private:
    TimePoint time_;
    bool uncertain_;
    bool invalid_;
};

/// The whole units from one date to another; 0 when one has no time.
ZEBRationalNumber dateDifference(const ZEBDate& from, const ZEBDate& to, CalendarField field);

/// The year, month, day, hour, minute or second of a date; 0 when it has no time.
ZEBRationalNumber datePart(const ZEBDate& date, CalendarField field);

}  // namespace varnekrules_54_0
