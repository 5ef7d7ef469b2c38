#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/text/utf8.h"

// Cutting, padding, searching and filtering by characters. Counts are characters, positions are byte offsets, and a
// set is a text of the characters that belong to it. A four-byte character or a stray byte counts as one character
// and is carried through unchanged.

namespace tavo::util::utf8str {

/// Whether the bytes are those of one of the set's characters.
bool isInSet(std::string_view character, std::string_view set);

/// The first or last `count` characters, or all when there are fewer.
std::string left(std::string_view text, std::size_t count);
std::string right(std::string_view text, std::size_t count);
/// What left() and right() leave over.
std::string dropFirst(std::string_view text, std::size_t count);
std::string dropLast(std::string_view text, std::size_t count);
/// Cut left() or right() off the text and return it.
std::string popFirst(std::string& text, std::size_t count);
std::string popLast(std::string& text, std::size_t count);

/// Fill the text up to `width` characters.
std::string padLeft(std::string_view text, std::size_t width, char32_t fill);
std::string padRight(std::string_view text, std::size_t width, char32_t fill);

/// These four look at the characters at or after `start`. They answer npos when they find none or the set is not
/// well-formed. For an empty set, findFirstNotOf() and findLastOf() answer 0.
std::size_t findFirstOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t findFirstNotOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t findLastOf(std::string_view text, std::string_view set, std::size_t start = 0);
std::size_t findLastNotOf(std::string_view text, std::string_view set, std::size_t start = 0);

/// The position of `part` within the first `count` characters, or npos.
std::size_t findInLeft(std::string_view text, std::string_view part, std::size_t count);

/// The pieces between the characters of the set, empty ones included; there is always at least one.
std::vector<std::string> split(std::string_view text, std::string_view set);

/// Returns what stands before the separator, and cuts it and one more character off the text.
std::string nextToken(std::string& text, std::string_view separator);
/// Returns what stands behind the last character of the set, and cuts it and that character off the text.
std::string popLastToken(std::string& text, std::string_view set);

std::string removeChars(std::string_view text, std::string_view set);
std::string removeCodePoint(std::string_view text, char32_t codePoint);
std::string digitsOnly(std::string_view text);
/// Keeps ASCII letters and digits.
std::string lettersAndDigitsOnly(std::string_view text);
/// Keeps ASCII letters and digits, the German umlauts and the sharp s.
std::string lettersDigitsAndUmlautsOnly(std::string_view text);

}  // namespace tavo::util::utf8str
