#include "rules/values/text/legal_char_tester.h"

#include <array>

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

const CodePointTrie noSequences;

TEST(LegalCharTester, AcceptsTheRangesWithTheirBounds) {
    const std::array<char32_t, 6> ranges = {U'A', U'A', U'b', U'y', U'€', U'€'};
    for (const bool switchedOff : {false, true}) {
        const LegalCharTester tester(ranges, noSequences, switchedOff);
        EXPECT_TRUE(tester.isLegal(""));
        EXPECT_TRUE(tester.isLegal("Abmy€"));
        for (const char* text : {"@", "AB", "a", "z", "₭", "\xC1\x81", "A\xE2\x82"}) {
            EXPECT_FALSE(tester.isLegal(text)) << text;
        }
    }
}

TEST(LegalCharTester, AcceptsARangeThatReachesPastAscii) {
    const std::array<char32_t, 2> ranges = {U'x', U'é'};
    const LegalCharTester tester(ranges, noSequences, false);
    EXPECT_TRUE(tester.isLegal("xz~\x7F é"));
    for (const char* text : {"w", "ê", "xw"}) {
        EXPECT_FALSE(tester.isLegal(text)) << text;
    }
}

TEST(LegalCharTester, TakesSequencesGreedilyAndElseSingleCharacters) {
    const std::array<char32_t, 2> ranges = {U'A', U'C'};
    const std::array<std::u32string, 6> sequences = {U"XYZW", U"", U"XY", U"ABD", U"O\u0308", U"XA"};
    const CodePointTrie trie(sequences);
    const LegalCharTester tester(ranges, trie, false);
    for (const char* text : {"O\u0308A", "XY", "XYC", "XYZWXA", "AB", "ABC", "AABD"}) {
        EXPECT_TRUE(tester.isLegal(text)) << text;
    }
    for (const char* text : {"O", "\u0308", "XYZ", "XY\xFF", "D"}) {
        EXPECT_FALSE(tester.isLegal(text)) << text;
    }
    EXPECT_FALSE(LegalCharTester({}, trie, true).isLegal("C"));
}

TEST(LegalCharTester, WithoutTablesAcceptsTheBasicPlaneOrAnything) {
    EXPECT_TRUE(LegalCharTester({}, noSequences, false).isLegal("\tä\uFFFF"));
    for (const char* text : {"\U00010000", "\xED\xA0\x80"}) {
        EXPECT_FALSE(LegalCharTester({}, noSequences, false).isLegal(text));
        EXPECT_TRUE(LegalCharTester({}, noSequences, true).isLegal(text));
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
