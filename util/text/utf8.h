#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Reading and writing UTF-8. The reader knows the code points up to U+FFFF: to it, a four-byte sequence is malformed.
// Positions are byte offsets, and npos stands for "none".

namespace tavo::util::utf8str {

inline constexpr std::size_t npos = std::string_view::npos;
inline constexpr std::string_view utf8ByteOrderMark = "\xEF\xBB\xBF";

/// What the reader answers when it cannot read.
inline constexpr char16_t invalidCodePoint = 0xFFFF;

/// Reads the code point at the cursor and moves behind it. A malformed sequence moves the cursor by one byte, the end
/// of the text sets it to npos; both give invalidCodePoint. Overlong forms and surrogates are accepted.
char16_t readUtf8CodePoint(std::size_t& cursor, std::string_view text);

/// Appends the one to four bytes of a code point up to U+10FFFF.
void writeUtf8CodePoint(std::string& out, char32_t codePoint);

/// `position` receives the offending byte's position (the last byte's for a text that is cut off), or npos.
bool isValidUtf8(std::string_view text, std::size_t* position = nullptr);

/// The number of code points, or the number of bytes when one of them cannot be read.
std::size_t codePointCount(std::string_view text);

/// The position behind the sequence that the byte at `position` announces; npos at or behind the end.
std::size_t nextCharPosition(std::size_t position, std::string_view text);
/// The start of the code point that ends before `position` (npos: at the end of the text); npos when there is none.
std::size_t previousCharPosition(std::size_t position, std::string_view text);

/// The bytes of the text's first character, for functions that must not damage what they cannot read: a complete
/// sequence of up to four bytes, or else a single byte. Empty for the empty text.
std::string_view firstCharacter(std::string_view text);
/// The same for the text's last character.
std::string_view lastCharacter(std::string_view text);

/// Whether the text begins with the mark of UTF-8, UTF-16, UTF-1, UTF-7 or UTF-EBCDIC; false for null.
bool startsWithByteOrderMark(const char* text);

}  // namespace tavo::util::utf8str
