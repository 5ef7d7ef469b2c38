#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace varnekrules_54_0 {

/// Thrown when the integer value of NaN is asked for.
class DivisionByZero : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class RoundingMode {
    HalfAwayFromZero = 0,
    AwayFromZero = 1,
    TowardZero = 2,
    Ceiling = 3,
    Floor = 4,
};

/// An exact fraction of any size, or NaN. Arithmetic never throws: a NaN operand and a division by zero give NaN.
/// A fraction whose terms fit 64 bits needs no memory of its own.
class RationalNumber {
public:
    /// Selects the constructor of NaN.
    struct NaN {};

    static const RationalNumber ZERO;
    static const RationalNumber NAN_VALUE;

    /// Zero.
    constexpr RationalNumber() = default;
    constexpr RationalNumber(int value) : numerator_(value) {}
    constexpr explicit RationalNumber(NaN) : denominator_(0) {}
    /// NaN when the denominator is 0.
    RationalNumber(std::int64_t numerator, std::int64_t denominator);

    /// Reads an optional "-" and digits with at most one "," or "."; a text without digits is 0.
    /// Throws `std::runtime_error` for any other character.
    explicit RationalNumber(std::string_view decimalText);
    /// As above; a null pointer is 0.
    explicit RationalNumber(const char* decimalText);

    bool isNaN() const { return denominator_ == 0; }
    bool isInteger() const;

    /// The value cut toward zero, saturated to the range of int. Throws `DivisionByZero` for NaN.
    int getInt() const;

    RationalNumber abs() const;
    /// A negative exponent inverts the fraction first.
    RationalNumber pow(int exponent) const;
    RationalNumber pow(unsigned exponent) const;

    /// Rounds to `places` decimal places (fewer than none count as none).
    /// Throws `std::runtime_error` for an unknown mode.
    RationalNumber round(int places, RoundingMode mode) const;
    /// The rounded value with exactly `places` digits after the separator, or "NaN".
    std::string toString(int places, RoundingMode mode, char separator) const;

    RationalNumber operator-() const;
    RationalNumber operator+(const RationalNumber& other) const;
    RationalNumber operator-(const RationalNumber& other) const;
    RationalNumber operator*(const RationalNumber& other) const;
    RationalNumber operator/(const RationalNumber& other) const;

    /// A total order, in which NaN equals itself and is less than every number.
    std::strong_ordering operator<=>(const RationalNumber& other) const {
        if (denominator_ == other.denominator_ && bothSmall(other)) {
            return numerator_ <=> other.numerator_;
        }
        return compare(other);
    }
    bool operator==(const RationalNumber& other) const { return std::is_eq(*this <=> other); }

private:
    struct Big;

    /// False, leaving the number as it is, for a text that is not short and plain.
    bool readShortDecimal(std::string_view text);
    bool bothSmall(const RationalNumber& other) const { return !big_ && !other.big_; }
    std::strong_ordering compare(const RationalNumber& other) const;

    // In lowest terms with a positive denominator; 0/0 is NaN. A fraction that does not fit is held by `big_`.
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
    std::shared_ptr<const Big> big_;
};

}  // namespace varnekrules_54_0
