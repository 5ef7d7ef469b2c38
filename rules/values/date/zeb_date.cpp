#include "rules/values/date/zeb_date.h"

#include <tuple>

#include "rules/values/date/calendar.h"

namespace varnekrules_54_0 {
namespace {

/// A date with one of the two times, and the marks of both.
ZEBDate choose(const ZEBDate& a, const ZEBDate& b, bool preferA) {
    if (a.isInvalid() || b.isInvalid()) {
        return ZEBDate::INVALID;
    }
    const bool takeA = !b.hasValue() || (a.hasValue() && preferA);
    return ZEBDate(takeA ? a.getTime() : b.getTime(), a.isUncertain() || b.isUncertain());
}

/// `getInt` would clip a larger amount to the range of int, and minutes or seconds of that many still land in the
/// calendar, on a date that looks plausible.
bool isIntAmount(const ZEBRationalNumber& amount) {
    const RationalNumber whole = amount.getValue().round(0, RoundingMode::TowardZero);
    return whole == RationalNumber(whole.getInt());
}

ZEBDate moved(const ZEBDate& date, const ZEBRationalNumber& amount, CalendarField field) {
    if (date.isInvalid() || amount.isInvalid()) {
        return ZEBDate::INVALID;
    }
    const bool movable = !amount.isNaN() && isIntAmount(amount);
    const TimePoint time = movable ? addToTime(date.getTime(), amount.getInt(), field) : notADateTime;
    return ZEBDate(time, date.isUncertain() || amount.isUncertain());
}

int partOf(TimePoint time, CalendarField field) {
    switch (field) {
        case CalendarField::Year: return time.date().year();
        case CalendarField::Month: return time.date().month();
        case CalendarField::Day: return time.date().day();
        case CalendarField::Hour: return static_cast<int>(time.time_of_day().hours());
        case CalendarField::Minute: return static_cast<int>(time.time_of_day().minutes());
        default: return static_cast<int>(time.time_of_day().seconds());
    }
}

NumberMarks uncertainIf(bool uncertain) {
    return {.mayBeLarger = uncertain, .mayBeSmaller = uncertain};
}

}  // namespace

constinit const ZEBDate ZEBDate::EMPTY{notADateTime, /*uncertain=*/true};
constinit const ZEBDate ZEBDate::INVALID{notADateTime, /*uncertain=*/false, /*invalid=*/true};
constinit const ZEBDate ZEBDate::NOT_A_DATE{notADateTime};

ZEBDate::ZEBDate(const ZEBDate& date, const ZEBRationalNumber& amount, CalendarField field)
    : ZEBDate(moved(date, amount, field)) {}

ZEBDate ZEBDate::max(const ZEBDate& a, const ZEBDate& b) {
    return choose(a, b, a.time_ > b.time_);
}

ZEBDate ZEBDate::min(const ZEBDate& a, const ZEBDate& b) {
    return choose(a, b, a.time_ < b.time_);
}

bool ZEBDate::operator==(const ZEBDate& other) const {
    return std::tie(time_, uncertain_, invalid_) == std::tie(other.time_, other.uncertain_, other.invalid_);
}

bool ZEBDate::operator<(const ZEBDate& other) const {
    return std::tie(time_, uncertain_, invalid_) < std::tie(other.time_, other.uncertain_, other.invalid_);
}

ZEBRationalNumber dateDifference(const ZEBDate& from, const ZEBDate& to, CalendarField field) {
    if (from.isInvalid() || to.isInvalid()) {
        return ZEBRationalNumber::INVALID;
    }
    const bool bothKnown = from.hasValue() && to.hasValue();
    return ZEBRationalNumber(bothKnown ? timeDifference(from.getTime(), to.getTime(), field) : 0,
                             uncertainIf(from.isUncertain() || to.isUncertain()));
}

ZEBRationalNumber datePart(const ZEBDate& date, CalendarField field) {
    if (date.isInvalid()) {
        return ZEBRationalNumber::INVALID;
    }
    return ZEBRationalNumber(date.hasValue() ? partOf(date.getTime(), field) : 0, uncertainIf(date.isUncertain()));
}

}  // namespace varnekrules_54_0
