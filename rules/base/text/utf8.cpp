/*
 * Decodes, measures, cuts and writes UTF-8. `decodeUtf8Sequence` checks only the shape of a
 * sequence and moves the caller's `position`; `decodeUtf8CodePoint` adds the checks on the value.
 * The length and substring functions take a short cut for ASCII and otherwise loop over the strict
 * decoder, stopping at its first refusal.
 */
#include "rules/base/text/utf8.h"

#include <algorithm>
#include <bit>
#include <ostream>

namespace varnekrules_54_0 {
namespace {

constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// Compared with the length actually read, this exposes overlong forms: C0 80 decodes to 0 from two
// bytes, where one is enough.
std::size_t shortestLength(char32_t codePoint) {
    return codePoint < 0x80 ? 1 : codePoint < 0x800 ? 2 : codePoint < 0x10000 ? 3 : 4;
}

bool isScalarValue(char32_t codePoint) {
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

std::optional<Utf8Sequence> multiByteSequence(std::string_view bytes) {
    // The size is the number of leading one bits of the first byte. One marks a continuation byte
    // and more than four no lead byte, so neither can start a sequence.
    if (bytes.size() < 2 || bytes.size() > 4) {
        return std::nullopt;
    }
    // The shift leaves the payload bits of the lead byte: for two bytes 0x7F >> 2 is 0x1F. C3 A4
    // then gives 3, and 3 << 6 | 0x24 is 0xE4.
    char32_t codePoint = static_cast<unsigned char>(bytes.front()) & (0x7FU >> bytes.size());
    for (const unsigned char byte : bytes.substr(1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = codePoint << 6 | (byte & 0x3FU);
    }
    return Utf8Sequence{codePoint, bytes.size()};
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

}  // namespace

std::optional<Utf8Sequence> decodeUtf8Sequence(std::size_t& position, std::string_view text) {
    if (position >= text.size()) {
        position = std::string_view::npos;
        return std::nullopt;
    }
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return Utf8Sequence{lead, 1};
    }
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length > text.size() - position) {
        // `position` has not moved here, so a loop must end on an empty result or it would spin;
        // both loops below do.
        return std::nullopt;
    }
    const auto sequence = multiByteSequence(text.substr(position, length));
    position += sequence ? length : 1;
    return sequence;
}

std::optional<char32_t> decodeUtf8CodePoint(std::size_t& position, std::string_view text) {
    const auto sequence = decodeUtf8Sequence(position, text);
    // `position` may already be past the sequence when its value is refused.
    if (!sequence || sequence->length != shortestLength(sequence->codePoint) || !isScalarValue(sequence->codePoint)) {
        return std::nullopt;
    }
    return sequence->codePoint;
}

std::size_t utf8Length(std::string_view text) {
    // Most texts are ASCII, where every byte is a code point.
    if (isAscii(text)) {
        return text.size();
    }
    std::size_t count = 0;
    for (std::size_t position = 0; position < text.size(); ++count) {
        // An ASCII byte is a code point of its own.
        if (static_cast<unsigned char>(text[position]) < 0x80) {
            ++position;
        } else if (!decodeUtf8CodePoint(position, text)) {
            return text.size();
        }
    }
    return count;
}

std::string utf8Substring(std::string_view text, std::size_t start, std::size_t count) {
    // Every byte of an ASCII text is a code point.
    if (isAscii(text)) {
        return std::string(text.substr(std::min(start, text.size()), count));
    }
    std::string result;
    std::size_t position = 0;
    // `i - start < count` avoids the sum `start + count`, which could wrap for a large `count`;
    // testing `i < start` first keeps the subtraction from wrapping.
    for (std::size_t i = 0; position < text.size() && (i < start || i - start < count); ++i) {
        const std::size_t begin = position;
        // Skipped code points are decoded as well, so a bad sequence before `start` leaves the
        // replacement character as the whole result.
        if (!decodeUtf8CodePoint(position, text)) {
            result += replacementCharacter;
            break;
        }
        if (i >= start) {
            result += text.substr(begin, position - begin);
        }
    }
    return result;
}

std::ostream& writeUtf8CodePoint(std::ostream& out, char32_t codePoint) {
    constexpr unsigned char leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::size_t following = shortestLength(codePoint) - 1;
    // The lead byte takes the bits above the six of each following byte. U+20AC has two following
    // bytes: 0xE0 | 2 is E2, then come 82 and AC.
    out.put(static_cast<char>(leadMarks[following] | codePoint >> 6 * following));
    while (following-- > 0) {
        out.put(static_cast<char>(0x80 | (codePoint >> 6 * following & 0x3F)));
    }
    return out;
}

}  // namespace varnekrules_54_0
