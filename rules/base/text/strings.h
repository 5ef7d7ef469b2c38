#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Functions on byte strings: a character is one byte, and no function looks at the locale.
namespace varnekrules_54_0 {

/// The parts between the separators, empty ones included; the empty text has one empty part.
std::vector<std::string> split(std::string_view text, char separator);
std::string join(std::span<const std::string> texts, std::string_view separator);
std::string joinWithChar(std::span<const std::string> texts, char separator);

/// The position of the first element that equals `text`, or -1.
int indexOf(std::span<const std::string> texts, std::string_view text);

/// The empty text, for a function that answers a reference and has nothing to refer to.
const std::string& emptyText();

inline constexpr std::string_view whitespaceCharacters = " \t\n\v\f\r";

std::string trimLeft(std::string_view text, std::string_view characters);
std::string trimRight(std::string_view text, std::string_view characters);
std::string trim(std::string_view text, std::string_view characters);
std::string trimWhitespace(std::string_view text);

/// Whether nothing is left after trimming blanks, then tabs, then line feeds, then carriage returns. The order
/// counts: tab, blank, tab is not blank.
bool isBlank(std::string_view text);

/// True for the empty text and for "null".
constexpr bool isNullOrEmpty(std::string_view text) {
    return text.empty() || text == "null";
}

/// A tab counts as a blank.
constexpr bool startsWithBlank(std::string_view text) {
    return text.starts_with(' ') || text.starts_with('\t');
}

/// A tab counts as a blank.
constexpr bool endsWithBlank(std::string_view text) {
    return text.ends_with(' ') || text.ends_with('\t');
}

constexpr bool startsWith(std::string_view text, std::string_view prefix) {
    return text.starts_with(prefix);
}

constexpr bool endsWith(std::string_view text, std::string_view suffix) {
    return text.ends_with(suffix);
}

constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// Replaces from left to right, without looking at replaced text again. An empty search text changes nothing.
std::string replaceAll(std::string_view text, std::string_view search, std::string_view replacement);
std::string replaceChar(std::string_view text, char search, char replacement);
/// Replaces each character that is one of `characters`.
std::string replaceChars(std::string_view text, std::string_view characters, std::string_view replacement);

/// The empty text for a text of fewer than two characters.
std::string stripFirstAndLast(std::string_view text);

/// The decimal number at the start of the text, after white space and a sign; 0 when there is none, and the nearest
/// int when it is out of range.
int toInt(std::string_view text);
/// The number when the whole text is an optional sign and decimal digits, within the range of int.
std::optional<int> tryParseInt(std::string_view text);
/// As `tryParseInt`, but throws `boost::bad_lexical_cast` for any other text.
int parseInt(std::string_view text);
std::string intToString(int value);
/// Two upper-case hexadecimal digits.
std::string byteToHex(char byte);

/// Only "A" to "Z" change.
std::string toLower(std::string_view text);
std::string lowerFirst(std::string_view text);

/// The text with backslash escapes for control characters, bytes beyond ASCII, the backslash and `quote`.
std::string escapeForMessage(std::string_view text, char quote);

}  // namespace varnekrules_54_0
