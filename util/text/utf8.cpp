/*
 * Decodes, encodes, checks and steps through UTF-8. The leading one bits of a byte announce the
 * length of a sequence, and firstCharacter() confirms that the continuation bytes are there before
 * readUtf8CodePoint() decodes them. Two limits apply: reading, validating and stepping accept up
 * to three bytes, as much as fits a char16_t, while firstCharacter() and lastCharacter() also keep
 * four-byte sequences whole. Nothing is remembered between calls; the caller keeps the cursor.
 */
#include "util/text/utf8.h"

#include <algorithm>
#include <bit>

namespace tavo::util::utf8str {
namespace {

/// The longest sequence that the reader knows, and the longest that there is.
constexpr std::size_t longestReadable = 3;
constexpr std::size_t longestSequence = 4;

// No mark contains a zero byte, so the search in startsWithByteOrderMark() can work on
// null-terminated text.
constexpr std::string_view byteOrderMarks[] = {
    utf8ByteOrderMark, "\xFE\xFF", "\xFF\xFE", "\xF7\x64\x4C", "+/v8", "+/v9", "+/v+", "+/v/", "\xDD\x73\x66\x73",
};

bool isAscii(char byte) {
    return (byte & 0x80) == 0;
}

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// The length of the sequence that a byte announces; 1 for a byte that begins none of at most `longest` bytes.
std::size_t announcedLength(char lead, std::size_t longest) {
    // 0xC3 is 11000011 in binary and announces two bytes. A continuation byte has a single leading
    // one and therefore counts as 1. The cast is needed because countl_one() takes unsigned types
    // only.
    const auto leadingOnes = static_cast<std::size_t>(std::countl_one(static_cast<unsigned char>(lead)));
    return leadingOnes >= 2 && leadingOnes <= longest ? leadingOnes : 1;
}

}  // namespace

char16_t readUtf8CodePoint(std::size_t& cursor, std::string_view text) {
    if (cursor >= text.size()) {
        cursor = npos;
        return invalidCodePoint;
    }
    const std::string_view bytes = firstCharacter(text.substr(cursor));
    // A single byte is either ASCII or unreadable. A four-byte sequence also advances by one byte,
    // so its remaining bytes are each reported as invalid by the next calls.
    if (bytes.size() == 1 || bytes.size() > longestReadable) {
        ++cursor;
        return isAscii(bytes.front()) ? static_cast<char16_t>(bytes.front()) : invalidCodePoint;
    }
    // The mask keeps the payload of the lead byte, five bits for two bytes and four for three. For
    // C3 A9, 3 shifted by six and joined with 0x29 gives 0xE9.
    int codePoint = bytes.front() & (0x7F >> bytes.size());
    for (const char byte : bytes.substr(1)) {
        codePoint = codePoint << 6 | (byte & 0x3F);
    }
    cursor += bytes.size();
    return static_cast<char16_t>(codePoint);
}

void writeUtf8CodePoint(std::string& out, char32_t codePoint) {
    constexpr char32_t leadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    // The number of continuation bytes selects the lead mark and the shifts. U+20AC needs two: the
    // lead is 0xE0 with 2, then come 0x82 and 0xAC. For ASCII the loop below starts at a negative
    // shift and does not run.
    const int continuations = codePoint < 0x80 ? 0 : codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    out += static_cast<char>(leadMarks[continuations] | codePoint >> 6 * continuations);
    for (int shift = 6 * (continuations - 1); shift >= 0; shift -= 6) {
        out += static_cast<char>(0x80 | (codePoint >> shift & 0x3F));
    }
}

bool isValidUtf8(std::string_view text, std::size_t* position) {
    const auto report = [position](std::size_t fault) {
        if (position != nullptr) {
            *position = fault;
        }
        return fault == npos;
    };
    // Counts the continuation bytes that the current sequence still needs.
    std::size_t missing = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (missing != 0) {
            if (!isContinuation(text[i])) {
                return report(i);
            }
            --missing;
        } else if (!isAscii(text[i])) {
            missing = announcedLength(text[i], longestReadable) - 1;
            // The byte is a stray continuation byte or announces more than three bytes.
            if (missing == 0) {
                return report(i);
            }
        }
    }
    // If bytes are still missing, the text is not empty, so size() - 1 is a valid position.
    return report(missing == 0 ? npos : text.size() - 1);
}

std::size_t codePointCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t cursor = 0; cursor < text.size(); ++count) {
        // The loop condition keeps the cursor inside the text, so this value does not come from
        // reaching the end.
        if (readUtf8CodePoint(cursor, text) == invalidCodePoint) {
            return text.size();
        }
    }
    return count;
}

std::size_t nextCharPosition(std::size_t position, std::string_view text) {
    // Looks at the one byte only. If the sequence is cut off, the result can lie behind the end of
    // the text.
    return position < text.size() ? position + announcedLength(text[position], longestReadable) : npos;
}

std::size_t previousCharPosition(std::size_t position, std::string_view text) {
    position = std::min(position, text.size());
    if (position == 0) {
        return npos;
    }
    if (!isAscii(text[position - 1])) {
        // Looks back two and then three bytes for a lead that announces just that distance. For E2
        // 82 AC, 0x82 does not fit at two, but 0xE2 fits at three. The limit by `position` keeps
        // the index inside the text, and without a match the step is one byte.
        for (std::size_t length = 2; length <= std::min(longestReadable, position); ++length) {
            if (announcedLength(text[position - length], longestReadable) == length) {
                return position - length;
            }
        }
    }
    return position - 1;
}

std::string_view firstCharacter(std::string_view text) {
    const std::size_t length = text.empty() ? 0 : announcedLength(text.front(), longestSequence);
    // The length is compared with the size first, so a sequence that is cut off gives a single
    // byte.
    const bool isSequence =
        length > 1 && length <= text.size() && std::ranges::all_of(text.substr(1, length - 1), isContinuation);
    return text.substr(0, isSequence ? length : 1);
}

std::string_view lastCharacter(std::string_view text) {
    if (text.empty()) {
        return text;
    }
    std::size_t start = text.size() - 1;
    while (start != 0 && text.size() - start < longestSequence && isContinuation(text[start])) {
        --start;
    }
    const std::string_view tail = text.substr(start);
    // The tail must be one complete sequence. For C3 A9 A9 the tail has three bytes but its first
    // character only two, so the last byte stands alone.
    return firstCharacter(tail).size() == tail.size() ? tail : text.substr(text.size() - 1);
}

bool startsWithByteOrderMark(const char* text) {
    // The null test must come first, because building the string view reads up to the terminating
    // zero.
    return text != nullptr && std::ranges::any_of(byteOrderMarks, [start = std::string_view(text)](auto mark) {
               return start.starts_with(mark);
           });
}

}  // namespace tavo::util::utf8str
