#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// Trimming, searching, cutting and joining by bytes. utf8_strings.h has the functions that count characters.

namespace tavo::util {

inline constexpr std::string_view whitespaceChars = " \t\r\n";
inline constexpr std::string_view crLfLineEnd = "\r\n";
inline constexpr std::string_view lfLineEnd = "\n";

using TextSet = std::set<std::string, std::less<>>;

constexpr bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiLetter(char32_t c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr bool isAsciiAlnum(char32_t c) {
    return isAsciiLetter(c) || isDigit(c);
}

/// The text without the characters of the set at its ends. The left end is trimmed by bytes, the right by characters.
std::string trim(std::string_view text, std::string_view set = whitespaceChars);
std::string trimLeft(std::string_view text, std::string_view set = whitespaceChars);
std::string trimRight(std::string_view text, std::string_view set = whitespaceChars);

/// Replaces from left to right and never searches what it has inserted. An empty `from` changes nothing.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Also removes the occurrences that a removal brings about: "aabb" without "ab" is empty.
std::string eraseAll(std::string_view text, std::string_view what);

/// Each of these four gives the whole text when the separator does not occur. substringFrom() keeps the separator.
std::string substringBefore(std::string_view text, std::string_view separator);
std::string substringFrom(std::string_view text, std::string_view separator);
std::string substringBeforeLast(std::string_view text, std::string_view separator);
std::string substringAfterLast(std::string_view text, std::string_view separator);

/// The two sides of a separator.
struct SplitText {
    std::string before;
    std::string after;
};

/// Without the separator, the whole text is `before`.
SplitText splitAtFirst(std::string_view separator, std::string_view text);

constexpr bool startsWith(std::string_view text, std::string_view part) {
    return text.starts_with(part);
}

constexpr bool endsWith(std::string_view text, std::string_view part) {
    return text.ends_with(part);
}

constexpr bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The position of the last occurrence, or npos.
constexpr std::size_t findLast(std::string_view text, std::string_view part) {
    return text.rfind(part);
}

/// Adds the part unless it is there already.
std::string withPrefix(std::string_view text, std::string_view part);
std::string withSuffix(std::string_view text, std::string_view part);

/// Whether the text is longer than the suffix and ends with the last of its non-overlapping occurrences, counted from
/// the left: "aaa" does not end with "aa".
bool endsWithLastOccurrence(std::string_view text, std::string_view suffix);

std::size_t countChar(std::string_view text, char byte);

/// Negative, 0 or positive, as the bytes of the lower-cased texts compare.
int compareIgnoreCase(std::string_view a, std::string_view b);

/// "A, B oder C"; "{ leer! }" for no items.
std::string joinOder(const std::vector<std::string>& items);
/// Every item followed by the separator, the last one too.
std::string joinWithSuffix(const TextSet& items, std::string_view separator);

/// The sum of the text's digits; other characters do not count.
int sumOfDigits(std::string_view text);

}  // namespace tavo::util
