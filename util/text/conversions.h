#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

// Numbers and flags to text and back, with the decimal comma and whatever the process's locale is.
// A text that does not convert raises boost::bad_lexical_cast, unless the function takes or names a default.

namespace tavo::util {

inline constexpr std::string_view decimalCommaText = ",";
inline constexpr std::string_view decimalPointText = ".";

/// Decimal digits without grouping.
template <std::integral Integer>
std::string toString(Integer value) {
    return std::to_string(value);
}

/// "true" or "false".
std::string toString(bool value);
/// As printf's "%p" writes it.
std::string toString(const void* address);
/// General notation with 4 significant digits: "0,1", "1,235e+06".
std::string toString(float value);
/// General notation with 13 significant digits.
std::string toString(double value);

/// Two hexadecimal digits for each byte of the type, without a prefix.
template <std::unsigned_integral Unsigned>
std::string toHex(Unsigned value, bool upperCase) {
    const std::string_view digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text(2 * sizeof value, '0');
    for (auto digit = text.rbegin(); value != 0; ++digit, value /= 16) {
        *digit = digits[value % 16];
    }
    return text;
}

/// Fixed notation: 2.5 with two decimals is "2,50".
std::string formatFixed(double value, int decimals);

/// What printf would write, cut to maxLength bytes; empty for a null format.
[[gnu::format(printf, 2, 3)]] std::string formatPrintf(std::size_t maxLength, const char* format, ...);

/// The value of an optional sign followed by decimal digits and nothing else, if the type holds it.
/// An unsigned type takes no "-", not even in "-0".
template <std::integral Integer>
std::optional<Integer> parseInteger(std::string_view text) {
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Integer value{};
    const char* const end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc{} || result.ptr != end) {
        return std::nullopt;
    }
    return value;
}

/// parseInteger(), throwing where that has no value.
template <std::integral Integer>
Integer lexicalCast(std::string_view text) {
    if (const auto value = parseInteger<Integer>(text)) {
        return *value;
    }
    throw boost::bad_lexical_cast(typeid(std::string), typeid(Integer));
}

template <std::integral Integer>
Integer lexicalCastOrDefault(std::string_view text, Integer defaultValue) {
    return parseInteger<Integer>(text).value_or(defaultValue);
}

template <std::unsigned_integral Unsigned>
Unsigned toUnsigned(std::string_view text) {
    return lexicalCast<Unsigned>(text);
}

/// A float or a double in the classic notation, beginning with a digit or a sign. A lone sign reads as 0.
template <std::floating_point Real>
Real fromString(std::string_view text);

/// True for "true", "yes", "ja", "ok" and "1", false for "false", "no", "nein" and "0", in any case.
bool toBool(std::string_view text);
bool toBool(std::string_view text, bool defaultValue);
/// Whether the text is one of the words that toBool() reads as true.
bool isTrueText(std::string_view text);

/// A number with "," or "." before its decimals, no thousands separator, and blanks around it or after its sign.
double toDouble(std::string_view text);
double toDouble(std::string_view text, double defaultValue);
float toFloat(std::string_view text);
float toFloat(std::string_view text, float defaultValue);

/// The decimal point of the process's global locale.
std::string localeDecimalPoint();

/// The value of a German number text (see isDecimalNumber()), and 0 for any other text.
double toDoubleOrZero(std::string_view text);
/// A value beyond the range of float becomes an infinity.
float toFloatOrZero(std::string_view text);
/// The integer part, clamped to the range of the type.
std::int64_t toInt64OrZero(std::string_view text);

/// What atoi and atol read, but clamped to the range of the type.
int toIntUnchecked(std::string_view text);
long toLongUnchecked(std::string_view text);

}  // namespace tavo::util
