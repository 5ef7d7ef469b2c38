#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0 {
namespace {

constexpr int maxExponent = 1000;

// The marks of a result, L for "may be larger" and S for "may be smaller". A NaN operand gives NAN_VALUE without
// marks; otherwise a result is invalid when an operand is, and empty when every operand is, except where noted.
//
//   a + b          L: a.L or b.L                        S: a.S or b.S
//   a - b          L: a.L or b.S                        S: a.S or b.L
//   a * b          L: a.L and b.L; a.S and b.S; b > 0 and a.L; b < 0 and a.S; a > 0 and b.L; a < 0 and b.S
//                  S: a.L and b.S; a.S and b.L; b > 0 and a.S; b < 0 and a.L; a > 0 and b.S; a < 0 and b.L
//                  factorDrift(a, b) holds the four cases of each in which a drifts, factorDrift(b, a) the four in
//                  which b does; the two in which both drift are in both.
//   a / b          a * reciprocal(b)
//   reciprocal(b)  L: b.S or (b < 0 and b.L)            S: b.L or (b > 0 and b.S)            empty: b's
//   abs(a)         L: a.L or a.S                        S: (a > 0 and a.S) or (a < 0 and a.L)  empty: a's
//   max(a, b)      L: a.L or b.L                        S: the chosen one's; a.S and b.S when a = b
//   min(a, b)      L: the chosen one's; a.L and b.L when a = b                               S: a.S or b.S
//   round          L: a.L                               S: a.S                               empty: never
//   pow(a, b)      powerDrift                                                                empty: a's, if a^b is 0
//
// "(x > 0 and x.S) or (x < 0 and x.L)" is `mayApproachZero` (x).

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

/// An uncertain base to an exact power k: none for k = 0; the base's own for an odd k; for an even k the power may
/// always be larger, and smaller only when the base may come nearer to zero.
Drift driftOfUncertainBase(const ZEBRationalNumber& base, int exponent) {
    if (exponent == 0) {
        return {.larger = false, .smaller = false};
    }
    if (exponent % 2 != 0) {
        return {.larger = base.mayBeLarger(), .smaller = base.mayBeSmaller()};
    }
    return {.larger = true, .smaller = mayApproachZero(base)};
}

/// An exact base to an uncertain exponent, by the base:
///   0            larger when the exponent may be smaller (down to 0^0 = 1); smaller when it may not and is 0 itself
///   above 1      as the exponent drifts; between 0 and 1 against it; 1 not at all
///   below 0      the sign may flip, so an odd power may be larger and an even one smaller; beyond that, the power
///                moves further from zero on its own side when the magnitude grows: below -1 with a larger exponent,
///                between -1 and 0 with a smaller one, and at -1 never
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
    const bool odd = exponent.getInt() % 2 != 0;
    return {.larger = odd || mayGrow, .smaller = !odd || mayGrow};
}

/// The exponent is a whole number from 0 to 1000 here: a negative one was negated, which swapped its L and S, and the
/// base replaced by its reciprocal. With both uncertain the power may be larger, and smaller too unless the base is
/// above 1 and neither may be smaller.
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
