#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0 {
namespace {

constexpr int maxExponent = 1000;

/// Where the true value of a result may lie.
struct Drift {
    bool larger;
    bool smaller;
};

/// The result of an operation on two numbers: invalid when either is, empty when both are.
ZEBRationalNumber resultOf(const ZEBRationalNumber& a, const ZEBRationalNumber& b, RationalNumber value, Drift drift) {
    if (a.isNaN() || b.isNaN()) {
        return ZEBRationalNumber::NAN_VALUE;
    }
    return {std::move(value), a.isInvalid() || b.isInvalid(), drift.larger, drift.smaller,
            !a.hasValue() && !b.hasValue()};
}

/// The result of an operation on one number.
ZEBRationalNumber resultOf(const ZEBRationalNumber& a, RationalNumber value, Drift drift, bool empty) {
    if (value.isNaN()) {
        return ZEBRationalNumber::NAN_VALUE;
    }
    return {std::move(value), a.isInvalid(), drift.larger, drift.smaller, empty};
}

bool mayApproachZero(const ZEBRationalNumber& number) {
    return (number.isPositive() && number.mayBeSmaller()) || (number.isNegative() && number.mayBeLarger());
}

/// How a product drifts because `factor` does, while `other` stays or drifts too.
Drift factorDrift(const ZEBRationalNumber& factor, const ZEBRationalNumber& other) {
    const bool otherMayBePositive = other.isPositive() || other.mayBeLarger();
    const bool otherMayBeNegative = other.isNegative() || other.mayBeSmaller();
    return {.larger = (factor.mayBeLarger() && otherMayBePositive) || (factor.mayBeSmaller() && otherMayBeNegative),
            .smaller = (factor.mayBeSmaller() && otherMayBePositive) || (factor.mayBeLarger() && otherMayBeNegative)};
}

Drift driftOfUncertainBase(const ZEBRationalNumber& base, int exponent) {
    if (exponent == 0) {
        return {.larger = false, .smaller = false};
    }
    if (exponent % 2 != 0) {
        return {.larger = base.mayBeLarger(), .smaller = base.mayBeSmaller()};
    }
    return {.larger = true, .smaller = mayApproachZero(base)};
}

Drift driftOfUncertainExponent(const RationalNumber& base, const ZEBRationalNumber& exponent) {
    const bool up = exponent.mayBeLarger();
    const bool down = exponent.mayBeSmaller();
    if (base == 0) {
        return {.larger = down, .smaller = !down && !exponent.isPositive()};
    }
    const RationalNumber magnitude = base.abs();
    const bool mayGrow = (magnitude > 1 && up) || (magnitude < 1 && down);
    if (base > 0) {
        return {.larger = mayGrow, .smaller = (magnitude > 1 && down) || (magnitude < 1 && up)};
    }
    // Any other exponent may flip the sign; only a growing magnitude leads further from zero on the same side.
    const bool odd = exponent.getInt() % 2 != 0;
    return {.larger = odd || mayGrow, .smaller = !odd || mayGrow};
}

Drift powerDrift(const ZEBRationalNumber& base, const ZEBRationalNumber& exponent) {
    if (base.isUncertain() && exponent.isUncertain()) {
        return {.larger = true, .smaller = base.getValue() <= 1 || base.mayBeSmaller() || exponent.mayBeSmaller()};
    }
    if (base.isUncertain()) {
        return driftOfUncertainBase(base, exponent.getInt());
    }
    if (exponent.isUncertain()) {
        return driftOfUncertainExponent(base.getValue(), exponent);
    }
    return {.larger = false, .smaller = false};
}

}  // namespace

constinit const ZEBRationalNumber ZEBRationalNumber::EMPTY{0,
                                                           {.mayBeLarger = true, .mayBeSmaller = true, .empty = true}};
constinit const ZEBRationalNumber ZEBRationalNumber::INVALID{0, {.invalid = true}};
constinit const ZEBRationalNumber ZEBRationalNumber::NAN_VALUE{RationalNumber::NaN{}};

void ZEBRationalNumber::assign(RationalNumber value, bool invalid, bool mayBeLarger, bool mayBeSmaller, bool empty) {
    value_ = std::move(value);
    marks_ = {invalid, mayBeLarger, mayBeSmaller, empty};
}

ZEBRationalNumber ZEBRationalNumber::operator+(const ZEBRationalNumber& other) const {
    return resultOf(
        *this, other, value_ + other.value_,
        {.larger = mayBeLarger() || other.mayBeLarger(), .smaller = mayBeSmaller() || other.mayBeSmaller()});
}

ZEBRationalNumber ZEBRationalNumber::operator-(const ZEBRationalNumber& other) const {
    return resultOf(
        *this, other, value_ - other.value_,
        {.larger = mayBeLarger() || other.mayBeSmaller(), .smaller = mayBeSmaller() || other.mayBeLarger()});
}

ZEBRationalNumber ZEBRationalNumber::operator*(const ZEBRationalNumber& other) const {
    const Drift left = factorDrift(*this, other);
    const Drift right = factorDrift(other, *this);
    return resultOf(*this, other, value_ * other.value_,
                    {.larger = left.larger || right.larger, .smaller = left.smaller || right.smaller});
}

ZEBRationalNumber ZEBRationalNumber::operator/(const ZEBRationalNumber& other) const {
    return *this * other.reciprocal();
}

ZEBRationalNumber ZEBRationalNumber::abs() const {
    return resultOf(*this, value_.abs(), {.larger = isUncertain(), .smaller = mayApproachZero(*this)}, marks_.empty);
}

ZEBRationalNumber ZEBRationalNumber::reciprocal() const {
    // A number that may cross zero takes its reciprocal anywhere.
    const bool anywhere = mayApproachZero(*this);
    return resultOf(*this, RationalNumber(1) / value_,
                    {.larger = mayBeSmaller() || anywhere, .smaller = mayBeLarger() || anywhere}, marks_.empty);
}

ZEBRationalNumber ZEBRationalNumber::max(const ZEBRationalNumber& a, const ZEBRationalNumber& b) {
    const ZEBRationalNumber& chosen = b < a ? a : b;
    return resultOf(a, b, chosen.value_,
                    {.larger = a.mayBeLarger() || b.mayBeLarger(),
                     .smaller = a == b ? a.mayBeSmaller() && b.mayBeSmaller() : chosen.mayBeSmaller()});
}

ZEBRationalNumber ZEBRationalNumber::min(const ZEBRationalNumber& a, const ZEBRationalNumber& b) {
    const ZEBRationalNumber& chosen = a < b ? a : b;
    return resultOf(a, b, chosen.value_,
                    {.larger = a == b ? a.mayBeLarger() && b.mayBeLarger() : chosen.mayBeLarger(),
                     .smaller = a.mayBeSmaller() || b.mayBeSmaller()});
}

ZEBRationalNumber ZEBRationalNumber::pow(const ZEBRationalNumber& base, const ZEBRationalNumber& exponent) {
    if (base.isNaN() || !exponent.value_.isInteger() || exponent.value_ > maxExponent) {
        return NAN_VALUE;
    }
    if (exponent.isNegative()) {
        return pow(base.reciprocal(), exponent * ZEBRationalNumber(-1));
    }
    RationalNumber value = base.value_.pow(exponent.getInt());
    const Drift drift = powerDrift(base, exponent);
    const bool empty = !base.hasValue() && value == 0;
    return {std::move(value), base.isInvalid() || exponent.isInvalid(), drift.larger, drift.smaller, empty};
}

ZEBRationalNumber ZEBRationalNumber::round(int places, RoundingMode mode) const {
    return resultOf(*this, value_.round(places, mode), {.larger = mayBeLarger(), .smaller = mayBeSmaller()},
                    /*empty=*/false);
}

}  // namespace varnekrules_54_0
