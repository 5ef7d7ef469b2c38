#pragma once

#include <bitset>
#include <cstddef>
#include <span>
#include <string_view>

#include "rules/values/text/code_point_trie.h"

namespace varnekrules_54_0 {

/// Tests texts against the character set of a data type. It borrows its two tables.
class LegalCharTester {
public:
    /// `rangeBounds` holds the first and last code point of every legal range, ascending; `sequences` holds what is
    /// legal as a whole, such as a letter with a combining mark. Without either table the Basic Multilingual Plane is
    /// legal or, with `switchedOff`, any text at all. With a table, `switchedOff` is ignored.
    LegalCharTester(std::span<const char32_t> rangeBounds, const CodePointTrie& sequences, bool switchedOff);

    /// A text that is not UTF-8 is illegal.
    bool isLegal(std::string_view text) const;

private:
    bool skipSequence(std::string_view text, std::size_t& position) const;
    bool skipCodePoint(std::string_view text, std::size_t& position) const;
    bool inRanges(char32_t codePoint) const;

    static constexpr std::size_t asciiCount = 0x80;

    std::span<const char32_t> rangeBounds_;
    const CodePointTrie& sequences_;
    bool switchedOff_ = false;
    std::bitset<asciiCount> asciiInRanges_;
};

}  // namespace varnekrules_54_0
