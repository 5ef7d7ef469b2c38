#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// German number texts: an optional sign, digits and at most one decimal comma.
// All but groupThousands() ignore white space around the text and after its sign.

namespace tavo::util {

/// The text without one leading "+" or "-".
std::string stripSign(std::string_view text);
/// stripSign(), or "0" when nothing remains.
std::string unsignedNumberText(std::string_view text);
/// unsignedNumberText() behind the text's "-", if it has one.
std::string signedNumberText(std::string_view text);

/// Drops a "+" and makes the number begin with a digit: " -,5" becomes "-0,5". A blank text becomes empty.
std::string prepareNumberText(std::string_view text);
/// Drops a "+" and the leading zeros: "007" becomes "7", "-000,5" becomes "-0,5".
std::string normaliseNumberText(std::string_view text);

/// Pads with zeros to `width` characters behind the sign: "-5" at width 3 is "-005".
std::string zeroPad(std::string_view text, std::size_t width);
/// zeroPad() without the sign.
std::string zeroPadUnsigned(std::string_view text, std::size_t width);

/// "-1234567,89" becomes "-1.234.567,89". Whatever stands before the sign is dropped.
std::string groupThousands(std::string_view text);

/// An optional sign and at least one digit.
bool isInteger(std::string_view text);
/// Not blank, and behind the optional sign only digits and at most one comma; a lone sign passes.
bool isDecimalNumber(std::string_view text);
/// A decimal number with exactly two digits behind its comma.
bool hasTwoDecimals(std::string_view text);

}  // namespace tavo::util
