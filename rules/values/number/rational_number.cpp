/*
 * Computes with exact fractions in 64 bits first and, when a step overflows or an operand is
 * already big, repeats the operation from the unchanged operands with terms of any size. The
 * two-term constructor and `Big::narrow` bring results to lowest terms and choose the small form
 * whenever it fits, so a value has one representation. Texts follow a similar path: a one-pass
 * reader for short ones, then `splitDecimalText` with a 64-bit or a big conversion. Rounding and
 * printing share `scaleAndRound`, which works on the wide form. A `Big` is const once made, so
 * copies of a number can share it.
 */
#include "rules/values/number/rational_number.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <utility>

#include <boost/multiprecision/cpp_int.hpp>

#include "rules/base/text/strings.h"
#include "rules/values/number/decimal_text.h"

namespace varnekrules_54_0 {
namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

/// The terms of a small fraction stay within plus and minus this, so that each can be negated.
constexpr std::int64_t maxTerm = std::numeric_limits<std::int64_t>::max();
// This is 18: every number of 18 digits fits, and so does 10^18 as a denominator, while 19 digits
// may exceed the limit of about 9.22 * 10^18.
constexpr std::size_t maxSmallDigits = std::numeric_limits<std::int64_t>::digits10;

/// 64-bit arithmetic that remembers whether any of its steps overflowed.
class CheckedArithmetic {
public:
    // The builtin stores the wrapped product even on overflow, so a chain of steps can run to its
    // end and be judged once by `isExact`.
    std::int64_t times(std::int64_t a, std::int64_t b) {
        overflowed_ |= __builtin_mul_overflow(a, b, &a);
        return a;
    }
    std::int64_t plus(std::int64_t a, std::int64_t b) {
        overflowed_ |= __builtin_add_overflow(a, b, &a);
        return a;
    }
    bool isExact() const { return !overflowed_; }

private:
    bool overflowed_ = false;
};

// Does not check for overflow: callers pass at most 18 digits in total. Starting from `value`
// joins two runs, so "12" and then "5" give 125.
std::int64_t appendDigits(std::int64_t value, std::string_view digits) {
    for (const char digit : digits) {
        if (!isDigit(digit)) {
            throw std::runtime_error("Unexpected character encountered in input.");
        }
        value = value * 10 + (digit - '0');
    }
    return value;
}

// Exact only up to an exponent of 18, which the callers keep to.
std::int64_t smallPowerOfTen(std::size_t exponent) {
    std::int64_t power = 1;
    for (; exponent > 0; --exponent) {
        power *= 10;
    }
    return power;
}

// Not cpp_int's own reader, which takes a leading 0 for octal.
cpp_int appendManyDigits(cpp_int value, std::string_view digits) {
    constexpr std::size_t digitsPerStep = 9;
    while (!digits.empty()) {
        const std::string_view chunk = digits.substr(0, digitsPerStep);
        // The last chunk may be shorter than nine digits, so the factor follows its size:
        // "1234567890" is 123456789, then times 10 plus 0.
        value *= smallPowerOfTen(chunk.size());
        value += appendDigits(0, chunk);
        digits.remove_prefix(chunk.size());
    }
    return value;
}

cpp_int power(const cpp_int& base, unsigned exponent) {
    return boost::multiprecision::pow(base, exponent);
}

unsigned placesOrNone(int places) {
    return static_cast<unsigned>(std::max(places, 0));
}

/// What is added to the magnitude of a numerator so that cutting the quotient rounds it.
cpp_int roundingBias(const cpp_int& denominator, bool negative, RoundingMode mode) {
    // Lifts any remainder over the next multiple but leaves an exact quotient alone: over 4, 5
    // becomes 8 and gives 2, while 4 becomes 7 and still gives 1.
    cpp_int awayFromZero = denominator - 1;
    switch (mode) {
        // An exact half needs an even denominator, so the cut for an odd one does no harm: 5/2
        // becomes 6/2 = 3, and 4/3 becomes 5/3, cut to 1.
        case RoundingMode::HalfAwayFromZero: return denominator / 2;
        case RoundingMode::AwayFromZero: return awayFromZero;
        case RoundingMode::TowardZero: return 0;
        case RoundingMode::Ceiling: return negative ? 0 : awayFromZero;
        case RoundingMode::Floor: return negative ? awayFromZero : 0;
    }
    throw std::runtime_error("Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

/// `value` times `scale`, rounded to an integer.
cpp_int scaleAndRound(const cpp_rational& value, const cpp_int& scale, RoundingMode mode) {
    const cpp_int scaled = numerator(value) * scale;
    const cpp_int divisor = denominator(value);
    const bool negative = scaled < 0;
    const cpp_int bias = roundingBias(divisor, negative, mode);
    // Division of cpp_int cuts toward zero, so the bias must point away from zero on either side:
    // -5/2 becomes (-5 - 1) / 2 = -3.
    if (negative) {
        return (scaled - bias) / divisor;
    }
    return (scaled + bias) / divisor;
}

}  // namespace

/// The general form of a number, on which every operation falls back when 64 bits do not suffice.
struct RationalNumber::Big {
    cpp_rational value;

    // Must not be given NaN, since a cpp_rational cannot have the denominator 0; callers test for
    // it first.
    static cpp_rational widen(const RationalNumber& number) {
        return number.big_ ? number.big_->value : cpp_rational(number.numerator_, number.denominator_);
    }

    static RationalNumber narrow(cpp_rational value) {
        const cpp_int p = numerator(value);
        const cpp_int q = denominator(value);
        RationalNumber number;
        if (p >= -maxTerm && p <= maxTerm && q <= maxTerm) {
            number.numerator_ = p.convert_to<std::int64_t>();
            number.denominator_ = q.convert_to<std::int64_t>();
        } else {
            // The 64-bit terms stay at 0/1. So `isNaN` is false for a big number, and code reading
            // those terms must also check `big_`.
            number.big_ = std::make_shared<const Big>(Big{std::move(value)});
        }
        return number;
    }

    static RationalNumber parse(const DecimalText& text) {
        const cpp_int digits = appendManyDigits(appendManyDigits(0, text.integerDigits), text.decimalDigits);
        const cpp_int scale = power(10, static_cast<unsigned>(text.decimalDigits.size()));
        return narrow(cpp_rational(digits * (text.negative ? -1 : 1), scale));
    }

    template <typename Operation>
    static RationalNumber apply(Operation operation, const RationalNumber& a, const RationalNumber& b) {
        return a.isNaN() || b.isNaN() ? NAN_VALUE : narrow(operation(widen(a), widen(b)));
    }
};

// Initialized at compile time, so other static objects can use these constants whatever the order
// of initialization.
constinit const RationalNumber RationalNumber::ZERO;
constinit const RationalNumber RationalNumber::NAN_VALUE{NaN{}};

// The order of the tests matters: zero goes first because later branches divide by it, then the
// smallest 64-bit value, which cannot be negated.
RationalNumber::RationalNumber(std::int64_t numerator, std::int64_t denominator) {
    if (denominator == 0) {
        // The numerator is dropped and stays 0, so every NaN is the same 0/0.
        denominator_ = 0;
    } else if (numerator < -maxTerm || denominator < -maxTerm) {
        *this = Big::narrow(cpp_rational(numerator) / denominator);
    } else if (denominator == 1) {
        numerator_ = numerator;
    } else {
        // One step of Euclid first: std::gcd is slow on a long amount over a short denominator.
        const std::int64_t divisor = std::gcd(numerator % denominator, denominator) * (denominator < 0 ? -1 : 1);
        // The divisor carries the sign of the denominator, which makes the new one positive: 6/-4
        // has the divisor -2 and becomes -3/2.
        numerator_ = numerator / divisor;
        denominator_ = denominator / divisor;
    }
}

RationalNumber::RationalNumber(std::string_view decimalText) {
    if (readShortDecimal(decimalText)) {
        return;
    }
    const DecimalText text = splitDecimalText(decimalText);
    // Counted after the outer zeros are gone, so a long text with few significant digits still
    // takes the 64-bit way.
    if (text.integerDigits.size() + text.decimalDigits.size() > maxSmallDigits) {
        *this = Big::parse(text);
        return;
    }
    const std::int64_t digits = appendDigits(appendDigits(0, text.integerDigits), text.decimalDigits);
    *this = RationalNumber(text.negative ? -digits : digits, smallPowerOfTen(text.decimalDigits.size()));
}

// Amounts and counts are short, so most texts are read here in one pass; any other is left to the general reader,
// which also words what is wrong with it. A digit that the general reader drops, a leading zero or a trailing zero
// of the decimals, is counted here too, and the reduction to lowest terms takes it out again.
bool RationalNumber::readShortDecimal(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    if (text.size() > maxSmallDigits) {
        return false;
    }
    std::int64_t digits = 0;
    std::int64_t scale = 1;
    bool separated = false;
    for (const char character : text) {
        if (isDigit(character)) {
            digits = digits * 10 + (character - '0');
            // Grows only behind the separator: "12,50" ends as 1250 over 100, which reduces to
            // 25/2.
            scale *= separated ? 10 : 1;
        } else if ((character == '.' || character == ',') && !separated) {
            separated = true;
        } else {
            return false;
        }
    }
    *this = RationalNumber(negative ? -digits : digits, scale);
    return true;
}

RationalNumber::RationalNumber(const char* decimalText)
    : RationalNumber(std::string_view(decimalText != nullptr ? decimalText : "")) {}

// Relies on lowest terms. NaN has the denominator 0 and so is no integer.
bool RationalNumber::isInteger() const {
    return big_ ? denominator(big_->value) == 1 : denominator_ == 1;
}

int RationalNumber::getInt() const {
    if (isNaN()) {
        throw DivisionByZero("RationalNumber::getInt() called on NaN.");
    }
    using Limits = std::numeric_limits<int>;
    if (big_) {
        const cpp_int whole = numerator(big_->value) / denominator(big_->value);
        return std::clamp<cpp_int>(whole, Limits::min(), Limits::max()).convert_to<int>();
    }
    return static_cast<int>(std::clamp<std::int64_t>(numerator_ / denominator_, Limits::min(), Limits::max()));
}

RationalNumber RationalNumber::abs() const {
    // NaN compares less than 0 and is negated, which leaves it NaN.
    return *this < 0 ? -*this : *this;
}

RationalNumber RationalNumber::pow(int exponent) const {
    // Negating as unsigned also works for the smallest int, whose magnitude does not fit an int.
    // Zero to a negative power becomes NaN through 1 / 0.
    const auto bits = static_cast<unsigned>(exponent);
    return exponent < 0 ? (RationalNumber(1) / *this).pow(0U - bits) : pow(bits);
}

RationalNumber RationalNumber::pow(unsigned exponent) const {
    if (isNaN()) {
        return NAN_VALUE;
    }
    const cpp_rational base = Big::widen(*this);
    return Big::narrow(cpp_rational(power(numerator(base), exponent), power(denominator(base), exponent)));
}

RationalNumber RationalNumber::round(int places, RoundingMode mode) const {
    if (isNaN()) {
        return NAN_VALUE;
    }
    // 2.345 to two places is 469/200: times 100 and rounded half away from zero it is 235, and
    // 235/100 is stored as 47/20.
    const cpp_int scale = power(10, placesOrNone(places));
    return Big::narrow(cpp_rational(scaleAndRound(Big::widen(*this), scale, mode), scale));
}

std::string RationalNumber::toString(int places, RoundingMode mode, char separator) const {
    if (isNaN()) {
        return "NaN";
    }
    const unsigned decimals = placesOrNone(places);
    const cpp_int scaled = scaleAndRound(Big::widen(*this), power(10, decimals), mode);
    std::string digits = cpp_int(boost::multiprecision::abs(scaled)).str();
    // Pads so that one digit stands before the separator: 0.05 with two places is "5", then "005",
    // then "0.05".
    if (digits.size() <= decimals) {
        digits.insert(0, decimals + 1 - digits.size(), '0');
    }
    if (decimals > 0) {
        digits.insert(digits.size() - decimals, 1, separator);
    }
    // The sign comes from the rounded value, so -0.001 to two places, rounded half away from zero,
    // prints without a minus.
    return scaled < 0 ? '-' + digits : digits;
}

RationalNumber RationalNumber::operator-() const {
    if (big_) {
        return Big::narrow(-big_->value);
    }
    RationalNumber negated = *this;
    // Cannot overflow, because the terms exclude the smallest 64-bit value.
    negated.numerator_ = -numerator_;
    return negated;
}

// In the 64-bit paths NaN needs no test: its denominator 0 makes that of the result 0.

RationalNumber RationalNumber::operator+(const RationalNumber& other) const {
    CheckedArithmetic checked;
    const std::int64_t numerator =
        checked.plus(checked.times(numerator_, other.denominator_), checked.times(other.numerator_, denominator_));
    const std::int64_t denominator = checked.times(denominator_, other.denominator_);
    // For a big operand the terms above were computed from its 0/1 and are discarded here.
    if (bothSmall(other) && checked.isExact()) {
        return {numerator, denominator};
    }
    return Big::apply(std::plus<cpp_rational>(), *this, other);
}

RationalNumber RationalNumber::operator-(const RationalNumber& other) const {
    return *this + -other;
}

RationalNumber RationalNumber::operator*(const RationalNumber& other) const {
    CheckedArithmetic checked;
    const std::int64_t numerator = checked.times(numerator_, other.numerator_);
    const std::int64_t denominator = checked.times(denominator_, other.denominator_);
    if (bothSmall(other) && checked.isExact()) {
        return {numerator, denominator};
    }
    return Big::apply(std::multiplies<cpp_rational>(), *this, other);
}

RationalNumber RationalNumber::operator/(const RationalNumber& other) const {
    if (!other.big_) {
        // Swapping the terms gives the reciprocal: 0/1 becomes 1/0 and thus NaN, and the
        // constructor moves a minus back to the numerator.
        return *this * RationalNumber(other.denominator_, other.numerator_);
    }
    // A big divisor is not zero, since zero fits the small form.
    return Big::apply(std::divides<cpp_rational>(), *this, other);
}

std::strong_ordering RationalNumber::compare(const RationalNumber& other) const {
    if (isNaN() || other.isNaN()) {
        return other.isNaN() <=> isNaN();
    }
    CheckedArithmetic checked;
    // Cross-multiplying keeps the order because denominators are positive here: 1/3 against 2/7
    // compares 7 with 6.
    const std::int64_t left = checked.times(numerator_, other.denominator_);
    const std::int64_t right = checked.times(other.numerator_, denominator_);
    if (bothSmall(other) && checked.isExact()) {
        return left <=> right;
    }
    return Big::widen(*this).compare(Big::widen(other)) <=> 0;
}

}  // namespace varnekrules_54_0
