/*
 * Splits a decimal text by consuming one view from the front: sign, digits, separator, digits. The
 * parts point into the caller's characters, which must outlive them. Whatever is left after the
 * second run of digits is the error, and its length gives the index.
 */
#include "rules/values/number/decimal_text.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

[[noreturn]] void throwUnexpectedCharacter(std::string_view text, std::size_t index) {
    throw std::runtime_error("RationalNumber(\"" + escapeForMessage(text, '"') + "\"): unexpected character '" +
                             escapeForMessage(text.substr(index, 1), '\'') + "' (U+00" + byteToHex(text[index]) +
                             ") at index " + std::to_string(index) + ".");
}

bool skip(std::string_view& rest, char character) {
    const bool found = rest.starts_with(character);
    rest.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view takeDigits(std::string_view& rest) {
    const std::string_view digits(rest.begin(), std::ranges::find_if_not(rest, isDigit));
    rest.remove_prefix(digits.size());
    return digits;
}

}  // namespace

DecimalText splitDecimalText(std::string_view text) {
    std::string_view rest = text;
    const bool negative = skip(rest, '-');
    std::string_view integerDigits = takeDigits(rest);
    // The short circuit takes one separator at most, so "1,2.3" stops at index 3.
    std::string_view decimalDigits = skip(rest, '.') || skip(rest, ',') ? takeDigits(rest) : "";
    if (!rest.empty()) {
        throwUnexpectedCharacter(text, text.size() - rest.size());
    }
    // "007,50" becomes "7" and "5"; "0,00" becomes two empty views, which stand for zero.
    while (integerDigits.starts_with('0')) {
        integerDigits.remove_prefix(1);
    }
    while (decimalDigits.ends_with('0')) {
        decimalDigits.remove_suffix(1);
    }
    // `Big::parse` casts this count to unsigned for its power of ten.
    if (decimalDigits.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::runtime_error("RationalNumber: number of decimals too large.");
    }
    return {negative, integerDigits, decimalDigits};
}

}  // namespace varnekrules_54_0
