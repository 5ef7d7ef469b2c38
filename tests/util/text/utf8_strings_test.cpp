#include "util/text/utf8_strings.h"

#include <gmock/gmock.h>

namespace tavo::util::utf8str {
namespace {

using testing::ElementsAre;

TEST(Utf8Strings, CutBetweenCharactersOfAnyLength) {
    const std::string characters[] = {"a", "ä", "\x80", "€", "😀", "\xC3"};
    const std::string text = "aä\x80€😀\xC3";
    std::string front;
    std::size_t count = 0;
    for (const std::string& character : characters) {
        front += character;
        ++count;
        const std::string back = text.substr(front.size());
        EXPECT_EQ(left(text, count), front);
        EXPECT_EQ(dropFirst(text, count), back);
        EXPECT_EQ(right(text, 6 - count), back);
        EXPECT_EQ(dropLast(text, 6 - count), front);
    }
    EXPECT_EQ(left(text, 99) + right(text, 99), text + text);
    EXPECT_EQ(padLeft("😀ä", 4, U'€'), "€€😀ä");
    EXPECT_EQ(padRight("7", 3, '0') + padRight("1234", 3, '0'), "7001234");
}

TEST(Utf8Strings, FindCharactersOfASet) {
    constexpr std::string_view text = "ä,😀;ö";
    EXPECT_EQ(findFirstOf(text, ";,"), 2U);
    EXPECT_EQ(findFirstOf(text, ";,", 3), 7U);
    EXPECT_EQ(findFirstOf(text, "ü"), npos);
    EXPECT_EQ(findFirstNotOf(text, "ä,"), 3U);
    EXPECT_EQ(findLastOf(text, "ä,"), 2U);
    EXPECT_EQ(findLastOf(text, "ä,", 3), npos);
    EXPECT_EQ(findLastNotOf(text, "ö;"), 3U);
    EXPECT_EQ(findInLeft(text, ";", 4), 7U);
    EXPECT_EQ(findInLeft(text, ";", 3), npos);

    const auto findAll = [&](std::string_view set) {
        return std::vector{findFirstOf(text, set, 2), findFirstNotOf(text, set, 2), findLastOf(text, set, 2),
                           findLastNotOf(text, set, 2)};
    };
    EXPECT_THAT(findAll(""), ElementsAre(npos, 0, 0, 8));
    EXPECT_THAT(findAll(",\xC3"), testing::Each(npos));
}

TEST(Utf8Strings, SplitKeepsEmptyPieces) {
    EXPECT_THAT(split("😀,€b,", ",€"), ElementsAre("😀", "", "b", ""));
    EXPECT_THAT(split("", ","), ElementsAre(""));
    EXPECT_THAT(split("a,b", ""), ElementsAre("a,b"));
}

TEST(Utf8Strings, PopTokensFromBothEnds) {
    std::string text = "a/ääb:c:56";
    EXPECT_EQ(nextToken(text, "/"), "a");
    EXPECT_EQ(popLastToken(text, ":"), "56");
    EXPECT_EQ(popFirst(text, 1), "ä");
    EXPECT_EQ(popLast(text, 2), ":c");
    std::string copy = text;
    EXPECT_EQ(nextToken(text, "/"), "äb");
    EXPECT_EQ(popLastToken(copy, ":"), "äb");
    EXPECT_EQ(text + copy, "");
}

TEST(Utf8Strings, FilterWholeCharacters) {
    constexpr std::string_view text = "Maß 1é-Ö😀2";
    EXPECT_EQ(digitsOnly(text), "12");
    EXPECT_EQ(lettersAndDigitsOnly(text), "Ma12");
    EXPECT_EQ(lettersDigitsAndUmlautsOnly(text), "Maß1Ö2");
    EXPECT_EQ(removeChars(text, "é -"), "Maß1Ö😀2");
    EXPECT_EQ(removeCodePoint(text, U'ß'), "Ma 1é-Ö😀2");
}

}  // namespace
}  // namespace tavo::util::utf8str
