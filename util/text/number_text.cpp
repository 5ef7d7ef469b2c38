/*
 * Cleans, pads, groups and tests German number texts as texts, so no number type limits their
 * length or precision. The cleaning and padding functions take the text apart and join it again:
 * signOf() finds the minus, stripSign() delivers the rest. unsignedNumberText() stands between
 * them and guarantees at least one character, which prepareNumberText() needs for its look at the
 * first one.
 */
#include "util/text/number_text.h"

#include <algorithm>

#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::util {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// "-" or the empty text.
std::string signOf(std::string_view text) {
    return trimLeft(text).starts_with('-') ? "-" : "";
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(whitespaceChars) == npos;
}

}  // namespace

std::string stripSign(std::string_view text) {
    std::string trimmed = trim(text);
    if (trimmed.starts_with('+') || trimmed.starts_with('-')) {
        // Exactly one sign goes, and then the white space behind it: "- 5" gives "5", but "--5"
        // gives "-5".
        return trimLeft(std::string_view(trimmed).substr(1));
    }
    return trimmed;
}

std::string unsignedNumberText(std::string_view text) {
    const std::string number = stripSign(text);
    return number.empty() ? "0" : number;
}

std::string signedNumberText(std::string_view text) {
    return signOf(text) + unsignedNumberText(text);
}

std::string prepareNumberText(std::string_view text) {
    if (isBlank(text)) {
        return {};
    }
    const std::string number = unsignedNumberText(text);
    return signOf(text) + (isDigit(number.front()) ? "" : "0") + number;
}

std::string normaliseNumberText(std::string_view text) {
    const std::string number = unsignedNumberText(text);
    const std::string significant = trimLeft(number, "0");
    // Trimming takes all leading zeros, so one is put back where no integer digit is left: "000"
    // gives "0" and "000,5" gives "0,5". The text ",5" had no zero and gets none.
    const bool keepsOneZero = number.starts_with('0') && (significant.empty() || significant.starts_with(','));
    return signOf(text) + (keepsOneZero ? "0" : "") + significant;
}

std::string zeroPad(std::string_view text, std::size_t width) {
    return signOf(text) + zeroPadUnsigned(text, width);
}

std::string zeroPadUnsigned(std::string_view text, std::size_t width) {
    return utf8str::padLeft(unsignedNumberText(text), width, '0');
}

std::string groupThousands(std::string_view text) {
    const std::string_view integerPart = text.substr(0, text.rfind(','));
    const std::size_t sign = integerPart.find_last_of("+-");
    const std::string_view digits = sign == npos ? integerPart : integerPart.substr(sign + 1);

    std::string grouped(sign == npos ? "" : integerPart.substr(sign, 1));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // The number of digits still to come decides: with seven digits, dots go before index 1
        // and index 4. Excluding index 0 avoids a leading dot when there are, say, six digits.
        if (i != 0 && (digits.size() - i) % 3 == 0) {
            grouped += '.';
        }
        grouped += digits[i];
    }
    // Appends the comma and the decimals, or nothing when there is no comma, as integerPart is
    // then the whole text.
    grouped += text.substr(integerPart.size());
    return grouped;
}

bool isInteger(std::string_view text) {
    const std::string number = stripSign(text);
    // The test for empty is needed because all_of() is true for an empty range.
    return !number.empty() && std::ranges::all_of(number, isDigit);
}

bool isDecimalNumber(std::string_view text) {
    const std::string number = stripSign(text);
    return !isBlank(text) && countChar(number, ',') <= 1 &&
           std::ranges::all_of(number, [](char c) { return isDigit(c) || c == ','; });
}

bool hasTwoDecimals(std::string_view text) {
    const std::string trimmed = trim(text);
    // The size is tested before the index is formed, since size() - 3 would wrap around for
    // shorter texts. As isDecimalNumber() allows one comma, the two characters behind it must be
    // digits.
    return isDecimalNumber(trimmed) && trimmed.size() > 2 && trimmed[trimmed.size() - 3] == ',';
}

}  // namespace tavo::util
