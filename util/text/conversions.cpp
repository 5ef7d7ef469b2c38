#include "util/text/conversions.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <locale>
#include <sstream>

#include "util/system/platform.h"
#include "util/text/letter_case.h"
#include "util/text/number_text.h"
#include "util/text/strings.h"

namespace tavo::util {
namespace {

constexpr int floatDigits = 4;
constexpr int doubleDigits = 13;
constexpr std::string_view trueWords[] = {"true", "yes", "ja", "ok", "1"};
constexpr std::string_view falseWords[] = {"false", "no", "nein", "0"};

template <class Target>
Target valueOrThrow(const std::optional<Target>& value) {
    if (!value) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Target));
    }
    return *value;
}

std::string formatWithComma(double value, std::chars_format format, int precision) {
    // Besides the digits of the largest number: its sign, the point, and the decimals of the default precision.
    constexpr std::size_t longestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + 16;
    std::string text(longestWithoutDecimals + std::max(precision, 0), '\0');
    // std::to_chars writes a point whatever the locale is, and no terminating zero, so the
    // returned pointer marks the end. 1234.5 with two decimals is written as "1234.50" and
    // returned as "1234,50".
    char* const end = std::to_chars(text.data(), text.data() + text.size(), value, format, precision).ptr;
    return replaceAll({text.data(), end}, decimalPointText, decimalCommaText);
}

std::istringstream classicStream(std::string_view text) {
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    return in;
}

template <class Real>
std::optional<Real> parseReal(std::string_view text) {
    if (text == "+" || text == "-") {
        return Real{0};
    }
    // The stream would skip leading blanks; this test refuses them, and ".5" as well.
    if (text.empty() || !contains("0123456789+-", text.substr(0, 1))) {
        return std::nullopt;
    }
    Real value = 0;
    std::istringstream in = classicStream(text);
    // Reaching the end proves that the whole text was read: "1.5x" stops before the "x" and has no
    // value. A number too large for the type fails too.
    return in >> value && in.eof() ? std::optional(value) : std::nullopt;
}

std::string inClassicNotation(std::string_view numberText) {
    return replaceAll(prepareNumberText(numberText), decimalCommaText, decimalPointText);
}

std::optional<bool> parseBool(std::string_view text) {
    const std::string word = utf8str::toLower(text);
    if (std::ranges::count(trueWords, word) != 0) {
        return true;
    }
    if (std::ranges::count(falseWords, word) != 0) {
        return false;
    }
    return std::nullopt;
}

/// The number at the start of the text, behind any white space; 0 when there is none.
template <class Integer>
Integer leadingInteger(std::string_view text) {
    // Reading stops at the first character that does not belong to the number, so "12abc" gives
    // 12.
    Integer value = 0;
    classicStream(text) >> value;  // Out of range, the stream stores the nearest limit.
    return value;
}

}  // namespace

std::string toString(bool value) {
    return value ? "true" : "false";
}

std::string toString(const void* address) {
    return formatPrintf(std::string::npos, "%p", address);
}

std::string toString(float value) {
    // The float is widened to double, where 0.1f is about 0.1000000015; four digits hide the
    // surplus and give "0,1".
    return formatWithComma(value, std::chars_format::general, floatDigits);
}

std::string toString(double value) {
    return formatWithComma(value, std::chars_format::general, doubleDigits);
}

std::string formatFixed(double value, int decimals) {
    return formatWithComma(value, std::chars_format::fixed, decimals);
}

std::string formatPrintf(std::size_t maxLength, const char* format, ...) {
    if (format == nullptr) {
        return {};
    }
    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = platform::formatInClassicLocale(format, arguments);
    va_end(arguments);
    // A maxLength of npos, which toString() passes for addresses, keeps the whole text.
    return text.substr(0, maxLength);
}

template <std::floating_point Real>
Real fromString(std::string_view text) {
    return valueOrThrow(parseReal<Real>(text));
}

// The template is defined here and not in the header, so other source files can link these two
// types only.
template float fromString<float>(std::string_view);
template double fromString<double>(std::string_view);

bool toBool(std::string_view text) {
    return valueOrThrow(parseBool(text));
}

bool toBool(std::string_view text, bool defaultValue) {
    return parseBool(text).value_or(defaultValue);
}

bool isTrueText(std::string_view text) {
    return toBool(text, false);
}

double toDouble(std::string_view text) {
    return fromString<double>(inClassicNotation(text));
}

double toDouble(std::string_view text, double defaultValue) {
    return parseReal<double>(inClassicNotation(text)).value_or(defaultValue);
}

float toFloat(std::string_view text) {
    return fromString<float>(inClassicNotation(text));
}

float toFloat(std::string_view text, float defaultValue) {
    return parseReal<float>(inClassicNotation(text)).value_or(defaultValue);
}

std::string localeDecimalPoint() {
    return {std::use_facet<std::numpunct<char>>(std::locale()).decimal_point()};
}

double toDoubleOrZero(std::string_view text) {
    double value = 0;
    // Without this test the stream would take the number at the start of a text such as "12abc".
    if (isDecimalNumber(text)) {
        classicStream(inClassicNotation(text)) >> value;
    }
    return value;
}

float toFloatOrZero(std::string_view text) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    const double value = toDoubleOrZero(text);
    // Casting a finite double beyond the range of float is undefined, so it is caught here. A one
    // with 39 zeros exceeds the largest float, about 3.4e38, and becomes infinity.
    if (std::abs(value) > std::numeric_limits<float>::max()) {
        return value < 0 ? -infinity : infinity;
    }
    return static_cast<float>(value);
}

std::int64_t toInt64OrZero(std::string_view text) {
    // The stream stops at the decimal comma, so "12,7" gives 12: decimals are cut off, not
    // rounded.
    return isDecimalNumber(text) ? leadingInteger<std::int64_t>(signedNumberText(text)) : 0;
}

int toIntUnchecked(std::string_view text) {
    return leadingInteger<int>(text);
}

long toLongUnchecked(std::string_view text) {
    return leadingInteger<long>(text);
}

}  // namespace tavo::util
