#include "util/xml/reading/line_column_cursor.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace tavo::util::xml {
namespace {

constexpr std::string_view nextLine = "\xC2\x85";
constexpr std::string_view lineSeparator = "\xE2\x80\xA8";

/// The UTF-16 units of the character that begins with this byte: two for one of four bytes, none for a byte that
/// continues a character.
std::uint64_t unitsOf(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    if ((value & 0xC0) == 0x80) {
        return 0;
    }
    return value >= 0xF0 ? 2 : 1;
}

/// How many bytes from the offset, no more than the limit, are ASCII, and so as many characters of one unit each.
std::size_t asciiBytesAt(std::string_view text, std::size_t offset, std::uint64_t limit) {
    constexpr std::uint64_t highBits = 0x8080808080808080;
    const std::size_t end = offset + static_cast<std::size_t>(std::min<std::uint64_t>(limit, text.size() - offset));
    std::size_t at = offset;
    // Eight at a time while they last.
    while (end - at >= sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof(word));
        if ((word & highBits) != 0) {
            break;
        }
        at += sizeof(word);
    }
    while (at < end && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at - offset;
}

}  // namespace

bool LineColumnCursor::canFollow(std::string_view text) {
    if (text.find(nextLine) != std::string_view::npos || text.find(lineSeparator) != std::string_view::npos) {
        return false;
    }
    if (!text.starts_with("<?xml")) {
        return true;
    }
    const std::size_t declarationEnd = text.find("?>");
    return declarationEnd != std::string_view::npos &&
           text.substr(0, declarationEnd).find_first_of("\r\n") == std::string_view::npos;
}

std::size_t LineColumnCursor::offsetOf(std::string_view text, std::uint64_t line, std::uint64_t column) {
    if (line != line_) {
        goToLine(text, line);
    }
    while (column_ < column && offset_ < text.size()) {
        const std::size_t ascii = asciiBytesAt(text, offset_, column - column_);
        offset_ += ascii;
        column_ += ascii;
        if (column_ < column && offset_ < text.size()) {
            column_ += unitsOf(text[offset_]);
            ++offset_;
        }
    }
    // The bytes that continue the last character belong to it.
    while (offset_ < text.size() && unitsOf(text[offset_]) == 0) {
        ++offset_;
    }
    return offset_;
}

void LineColumnCursor::goToLine(std::string_view text, std::uint64_t line) {
    while (line_ < line && offset_ < text.size()) {
        const std::size_t carriageReturn = nextCarriageReturn_.from(text, offset_);
        const std::size_t lineFeed = nextLineFeed_.from(text, offset_);
        const std::size_t end = std::min(carriageReturn, lineFeed);
        if (end == std::string_view::npos) {
            offset_ = text.size();
            break;
        }
        const bool isCrLf = end == carriageReturn && lineFeed == end + 1;
        offset_ = end + (isCrLf ? 2 : 1);
        ++line_;
        column_ = 1;
    }
}

std::size_t LineColumnCursor::NextByte::from(std::string_view text, std::size_t offset) {
    if (!place_ || *place_ < offset) {
        place_ = text.find(byte_, offset);
    }
    return *place_;
}

}  // namespace tavo::util::xml
