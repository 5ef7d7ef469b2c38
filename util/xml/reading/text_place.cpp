#include "util/xml/reading/text_place.h"

#include <algorithm>

namespace tavo::util::xml {
namespace {

bool continues(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the well-formed character at the offset, or 0. The ranges of the byte behind the first are those
/// that leave out overlong forms, surrogates and what lies beyond U+10FFFF.
std::size_t characterLength(std::string_view text, std::size_t offset) {
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[offset + n]); };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        return 1;
    }
    struct Lead {
        unsigned char from, to;
        std::size_t length;
        unsigned char secondFrom, secondTo;
    };
    constexpr Lead leads[] = {
        {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
        {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
        {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
    };
    const auto* const lead =
        std::ranges::find_if(leads, [first](const Lead& each) { return first >= each.from && first <= each.to; });
    if (lead == std::end(leads) || text.size() - offset < lead->length || byte(1) < lead->secondFrom ||
        byte(1) > lead->secondTo) {
        return 0;
    }
    for (std::size_t n = 2; n < lead->length; ++n) {
        if (!continues(byte(n))) {
            return 0;
        }
    }
    return lead->length;
}

/// The length of the line end at the start of the rest of a text, or 0.
std::size_t lineEndLength(std::string_view rest, LineEnds lineEnds) {
    constexpr std::string_view nextLine = "\xC2\x85";
    constexpr std::string_view lineSeparator = "\xE2\x80\xA8";
    const bool isXml11 = lineEnds == LineEnds::Xml11;
    if (rest.starts_with("\r\n")) {
        return 2;
    }
    if (rest.starts_with('\r')) {
        return isXml11 && rest.substr(1).starts_with(nextLine) ? 1 + nextLine.size() : 1;
    }
    if (rest.starts_with('\n')) {
        return 1;
    }
    if (isXml11 && rest.starts_with(nextLine)) {
        return nextLine.size();
    }
    return isXml11 && rest.starts_with(lineSeparator) ? lineSeparator.size() : 0;
}

}  // namespace

TextPlace placeOf(std::string_view text, std::size_t offset, LineEnds lineEnds) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::string_view lineEndStarts = lineEnds == LineEnds::Xml11 ? "\r\n\xC2\xE2" : "\r\n";
    // The parser counts the character behind "<?xml" as a column, even where it ends a line.
    constexpr std::string_view declarationStart = "<?xml";
    const std::size_t uncounted = text.starts_with(declarationStart) ? declarationStart.size() : std::string_view::npos;
    TextPlace place;
    std::size_t lineStart = 0;
    for (std::size_t at = before.find_first_of(lineEndStarts); at != std::string_view::npos;
         at = before.find_first_of(lineEndStarts, at)) {
        const std::size_t length = at == uncounted ? 0 : lineEndLength(text.substr(at), lineEnds);
        if (length == 0) {
            ++at;
            continue;
        }
        at += length;
        lineStart = at;
        ++place.line;
    }
    for (const char c : before.substr(std::min(lineStart, before.size()))) {
        const auto byte = static_cast<unsigned char>(c);
        if (!continues(byte)) {
            place.column += byte >= 0xF0 ? 2 : 1;
        }
    }
    return place;
}

std::size_t firstByteNotUtf8(std::string_view text, std::size_t from) {
    std::size_t at = std::min(from, text.size());
    // A character has three bytes at most behind its first.
    for (int back = 0; back < 3 && at > 0 && at < text.size() && continues(static_cast<unsigned char>(text[at]));
         ++back) {
        --at;
    }
    while (at < text.size()) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return std::string_view::npos;
}

}  // namespace tavo::util::xml
