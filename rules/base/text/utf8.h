#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace varnekrules_54_0 {

/// A lead byte with its continuation bytes; it may still be overlong or stand for no character.
struct Utf8Sequence {
    char32_t codePoint;
    std::size_t length;
};

/// Reads the sequence at `position` and moves past it. Where there is none, `position` becomes `npos` at the end of
/// the text, stays before a sequence that the end cuts off, and moves on by one byte otherwise.
std::optional<Utf8Sequence> decodeUtf8Sequence(std::size_t& position, std::string_view text);

/// As `decodeUtf8Sequence`, but refuses overlong forms, surrogates and values beyond U+10FFFF.
std::optional<char32_t> decodeUtf8CodePoint(std::size_t& position, std::string_view text);

/// The number of code points; the number of bytes for a text that is not valid UTF-8.
std::size_t utf8Length(std::string_view text);

/// `count` code points from code point `start` on. An invalid sequence on the way ends the result with U+FFFD.
std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count);

std::ostream& writeUtf8CodePoint(std::ostream& out, char32_t codePoint);

}  // namespace varnekrules_54_0
