#pragma once

#include <string_view>
#include <utility>

#include "rules/values/number/rational_number.h"
#include "rules/values/zeb_value.h"

namespace varnekrules_54_0 {

class IFormatDefinition;
class ZEBString;

/// What is known about a number besides its value.
struct NumberMarks {
    bool invalid = false;       ///< It cannot be used.
    bool mayBeLarger = false;   ///< An absent field was taken as 0, and the true value may be larger.
    bool mayBeSmaller = false;  ///< Likewise, smaller.
    bool empty = false;         ///< It stands for a field without a value.

    bool operator==(const NumberMarks&) const = default;
};

/// The number of the rules: an exact value with marks, which every operation passes on. Arithmetic never throws:
/// a NaN operand and a division by zero give `NAN_VALUE`, whatever marks the operands had.
class ZEBRationalNumber final : public ZEBValue {
public:
    /// An absent number: an empty 0 that may be larger or smaller.
    static const ZEBRationalNumber EMPTY;
    /// A number whose field is not applicable.
    static const ZEBRationalNumber INVALID;
    /// NaN without marks.
    static const ZEBRationalNumber NAN_VALUE;

    /// A decimal literal. Throws `std::runtime_error` when the text is none.
    explicit ZEBRationalNumber(std::string_view literal) : value_(literal) {}
    /// The value of a field, whose format may be absent. An absent field is a 0 that may be larger and, unless it has
    /// a number format without sign, smaller. Throws `std::runtime_error` when the text is no decimal number.
    /// Defined in rules/meta, which knows the formats.
    ZEBRationalNumber(const ZEBString& text, const IFormatDefinition* format);

    constexpr explicit ZEBRationalNumber(int value, NumberMarks marks = {}) : value_(value), marks_(marks) {}
    explicit ZEBRationalNumber(RationalNumber value, NumberMarks marks = {})
        : value_(std::move(value)), marks_(marks) {}
    ZEBRationalNumber(RationalNumber value, bool invalid, bool mayBeLarger, bool mayBeSmaller, bool empty)
        : value_(std::move(value)), marks_{invalid, mayBeLarger, mayBeSmaller, empty} {}

    void assign(RationalNumber value, bool invalid, bool mayBeLarger, bool mayBeSmaller, bool empty);

    const RationalNumber& getValue() const { return value_; }
    NumberMarks getMarks() const { return marks_; }
    /// The value cut toward zero, saturated to the range of int. Throws `DivisionByZero` for NaN.
    int getInt() const { return value_.getInt(); }

    bool isInvalid() const override { return marks_.invalid; }
    bool isUncertain() const override { return marks_.mayBeLarger || marks_.mayBeSmaller; }
    bool hasValue() const override { return !marks_.empty; }
    bool mayBeLarger() const { return marks_.mayBeLarger; }
    bool mayBeSmaller() const { return marks_.mayBeSmaller; }
    bool isNaN() const { return value_.isNaN(); }
    /// NaN counts as negative.
    bool isNegative() const { return value_ < 0; }
    bool isPositive() const { return value_ > 0; }

    ZEBRationalNumber operator+(const ZEBRationalNumber& other) const;
    ZEBRationalNumber operator-(const ZEBRationalNumber& other) const;
    ZEBRationalNumber operator*(const ZEBRationalNumber& other) const;
    ZEBRationalNumber operator/(const ZEBRationalNumber& other) const;

    /// The comparisons ignore the marks. All six are false when a value is NaN, so none is another's negation.
    bool operator==(const ZEBRationalNumber& other) const { return comparable(other) && value_ == other.value_; }
    bool operator!=(const ZEBRationalNumber& other) const { return comparable(other) && value_ != other.value_; }
    bool operator<(const ZEBRationalNumber& other) const { return comparable(other) && value_ < other.value_; }
    bool operator<=(const ZEBRationalNumber& other) const { return comparable(other) && value_ <= other.value_; }
    bool operator>(const ZEBRationalNumber& other) const { return comparable(other) && value_ > other.value_; }
    bool operator>=(const ZEBRationalNumber& other) const { return comparable(other) && value_ >= other.value_; }

    ZEBRationalNumber abs() const;
    ZEBRationalNumber reciprocal() const;
    static ZEBRationalNumber max(const ZEBRationalNumber& a, const ZEBRationalNumber& b);
    static ZEBRationalNumber min(const ZEBRationalNumber& a, const ZEBRationalNumber& b);
    /// `NAN_VALUE` unless the exponent is an integer from -1000 to 1000.
    static ZEBRationalNumber pow(const ZEBRationalNumber& base, const ZEBRationalNumber& exponent);

    /// The result is never empty. Throws `std::runtime_error` for an unknown mode.
    ZEBRationalNumber round(int places, RoundingMode mode) const;
    ZEBRationalNumber roundHalf(int places) const { return round(places, RoundingMode::HalfAwayFromZero); }
    ZEBRationalNumber roundCeiling(int places) const { return round(places, RoundingMode::Ceiling); }
    ZEBRationalNumber roundFloor(int places) const { return round(places, RoundingMode::Floor); }

private:
    constexpr explicit ZEBRationalNumber(RationalNumber::NaN nan) : value_(nan) {}

    bool comparable(const ZEBRationalNumber& other) const { return !isNaN() && !other.isNaN(); }

    RationalNumber value_;
    NumberMarks marks_;
};

}  // namespace varnekrules_54_0
