/*
 * Checks a UTF-8 text from left to right, where each step must consume either a whole listed
 * sequence or one code point inside a range. The constructor settles the default ranges and fills
 * a bit table for ASCII, which answers for single bytes as long as no sequences exist. Both tables
 * are borrowed and must outlive the tester.
 */
#include "rules/values/text/legal_char_tester.h"

#include <algorithm>
#include <array>
#include <optional>

#include "rules/base/text/utf8.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::array<char32_t, 2> basicMultilingualPlane = {0, 0xFFFF};

}  // namespace

LegalCharTester::LegalCharTester(std::span<const char32_t> rangeBounds, const CodePointTrie& sequences,
                                 bool switchedOff)
    : rangeBounds_(rangeBounds), sequences_(sequences) {
    if (rangeBounds.empty() && !sequences.hasChildren()) {
        rangeBounds_ = basicMultilingualPlane;
        switchedOff_ = switchedOff;
    }
    // An unpaired last bound counts as a range of one code point, which agrees with `inRanges`.
    for (std::size_t lower = 0; lower < rangeBounds_.size() && rangeBounds_[lower] < asciiCount; lower += 2) {
        const char32_t upper = lower + 1 < rangeBounds_.size() ? rangeBounds_[lower + 1] : rangeBounds_[lower];
        for (char32_t codePoint = rangeBounds_[lower]; codePoint <= upper && codePoint < asciiCount; ++codePoint) {
            asciiInRanges_.set(codePoint);
        }
    }
}

bool LegalCharTester::isLegal(std::string_view text) const {
    if (switchedOff_) {
        return true;
    }
    for (std::size_t position = 0; position < text.size();) {
        // Without sequences an ASCII byte is a code point of its own, and the table answers for it.
        if (const auto byte = static_cast<unsigned char>(text[position]);
            byte < asciiCount && !sequences_.hasChildren()) {
            if (!asciiInRanges_.test(byte)) {
                return false;
            }
            ++position;
            continue;
        }
        // The sequence goes first because its parts may be illegal alone; on failure it leaves
        // `position` untouched for the single code point.
        if (!skipSequence(text, position) && !skipCodePoint(text, position)) {
            return false;
        }
    }
    return true;
}

// The walk is greedy: it does not go back to a shorter sequence that it passed on its way.
bool LegalCharTester::skipSequence(std::string_view text, std::size_t& position) const {
    const CodePointTrie* node = &sequences_;
    std::size_t end = position;
    while (node->hasChildren() && end < text.size()) {
        std::size_t next = end;
        const std::optional<char32_t> codePoint = decodeUtf8CodePoint(next, text);
        const CodePointTrie* child = codePoint ? node->child(*codePoint) : nullptr;
        if (child == nullptr) {
            break;
        }
        node = child;
        end = next;
    }
    // With "ab" and "abcd" listed, "abce" stops at "abc", which is no end, so nothing is consumed.
    // The root is no end either, so a success moves `position` forward.
    if (node->isEnd()) {
        position = end;
    }
    return node->isEnd();
}

bool LegalCharTester::skipCodePoint(std::string_view text, std::size_t& position) const {
    const std::optional<char32_t> codePoint = decodeUtf8CodePoint(position, text);
    return codePoint && inRanges(*codePoint);
}

bool LegalCharTester::inRanges(char32_t codePoint) const {
    // Odd indexes hold upper bounds. With {0x41, 0x5A}, 0x42 finds index 1 and is legal, 0x41
    // equals the bound at index 0, and 0x40 finds index 0 without being equal, so it is illegal.
    const auto bound = std::ranges::lower_bound(rangeBounds_, codePoint);
    const bool isUpperBound = (bound - rangeBounds_.begin()) % 2 != 0;
    return bound != rangeBounds_.end() && (isUpperBound || *bound == codePoint);
}

}  // namespace varnekrules_54_0
