#include "util/text/permitted_chars.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "util/text/utf8.h"

namespace tavo::util::utf8str {
namespace {

std::string encoded(std::u16string_view codePoints) {
    std::string text;
    for (const char16_t c : codePoints) {
        writeUtf8CodePoint(text, c);
    }
    return text;
}

TEST(PermittedChars, TheTableAllowsPrintableLatin9) {
    const std::pair<const char*, std::size_t> cases[] = {
        {"", npos}, {"Müller & Co. €Œ", npos}, {"ä\tb", 2}, {"\u00A0", 0}, {"aă", 1}, {"a😀", 1}};
    for (const auto& [text, fault] : cases) {
        std::size_t position = 99;
        EXPECT_EQ(checkPermittedText(text, true, position), fault == npos) << text;
        EXPECT_EQ(position, fault) << text;
    }
    EXPECT_EQ(findNonPermittedEnd("a\r\nă", false), 2U);
    EXPECT_EQ(findNonPermittedEnd("a\r\nă", true), 5U);
    EXPECT_EQ(findNonPermittedEnd("a\t", true), npos);
}

TEST(PermittedChars, TheAutomatonCountsTheBytesUpToItsRefusal) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::size_t> cases[] = {
        {"", 0},          {"ăΩЖ\t", 0},   {"Ђ", 2},
        {"J\u030CJä", 0}, {"B\u030C", 2}, {"K\u035F", 3},
        {"k\u035FH", 4},  {"S\u031B", 3}, {"L\u0325L\u0325\u0304", 0},
        {"\xC3", 1},      {"abc\0"sv, 0}, {"a\0b"sv, 2},
        {"😀", 1},
    };
    for (const auto& [text, count] : cases) {
        EXPECT_EQ(findNonPermitted(text), count) << text;
    }
}

TEST(PermittedChars, TheAutomatonKnowsItsCharactersAndSequences) {
    ASSERT_LT(permittedCharAutomaton().size(), rejectedState);
    std::u16string characters;
    for (char16_t c = 1; c < invalidCodePoint; ++c) {
        if (isPermittedText(encoded({&c, 1}), false)) {
            characters += c;
        }
    }
    EXPECT_EQ(characters.size(), 761U);
    EXPECT_TRUE(isPermittedText(encoded(characters), false));

    std::vector<std::u16string> endings = {u"\u035FH", u"\u035Fh"};
    for (char16_t mark = 0x300; mark < 0x370; ++mark) {
        endings.insert(endings.end(), {{mark}, {mark, 0x304}, {mark, 0x306}});
    }
    std::ptrdiff_t sequences = 0;
    for (const std::u16string& ending : endings) {
        sequences += std::ranges::count_if(characters, [marks = encoded(ending)](char16_t c) {
            return isPermittedText(encoded({&c, 1}) + marks, false);
        });
    }
    EXPECT_EQ(sequences, 149);
}

}  // namespace
}  // namespace tavo::util::utf8str
