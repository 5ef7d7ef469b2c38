#include "util/text/char_table.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "util/text/letter_case.h"
#include "util/text/permitted_chars.h"

namespace tavo::util::utf8str {
namespace {

using testing::FieldsAre;

std::string encoded(std::u16string_view codePoints) {
    std::string text;
    for (const char16_t c : codePoints) {
        writeUtf8CodePoint(text, c);
    }
    return text;
}

TEST(CharTable, FindsEachOfItsCharactersAndNoOther) {
    int held = 0;
    int withOtherCase = 0;
    int permitted = 0;
    for (char16_t c = 0; c < invalidCodePoint; ++c) {
        const CharInfo& info = charInfo(c);
        ASSERT_TRUE(info.codePoint == c || info.codePoint == invalidCodePoint);
        held += info.codePoint == c ? 1 : 0;
        withOtherCase += info.otherCase != 0 ? 1 : 0;
        permitted += info.permitted ? 1 : 0;
    }
    EXPECT_EQ(held, 781);
    EXPECT_EQ(withOtherCase, 464);
    EXPECT_EQ(permitted, 186);
    EXPECT_EQ(&charInfo(0x4E00), &charTable()[920]);
}

TEST(CharTable, DescribesACharacter) {
    using enum CharClass;
    EXPECT_THAT(charInfo(u'Š'), FieldsAre(u'Š', Letter, UpperCaseLetter, 0xA6, true, u'š', "S\u030C"));
    EXPECT_THAT(charInfo(u'€'), FieldsAre(u'€', Symbol, CurrencySymbol, 0xA4, true, 0, ""));
    EXPECT_THAT(charInfo(0xA0), FieldsAre(0xA0, Separator, SpaceSeparator, 0, false, 0, ""));
}

TEST(LetterCase, FollowsTheTableAndCopiesTheRest) {
    EXPECT_EQ(toUpper("straße ÿα😀\xFF"), "STRAßE Ÿα😀\xFF");
    EXPECT_EQ(toLower("ÄÖÜẞΩ😀"), "äöüßΩ😀");
    EXPECT_EQ(toLower(toUpper("\u0268")), "\u0197");
    EXPECT_EQ(toUpper("\u01F0"), "J\u030C");
    EXPECT_EQ(toLower("J\u030C:\u030C"), "\u01F0:\u030C");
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
