#include "util/text/utf8.h"

#include <gmock/gmock.h>

#include "util/text/utf8_strings.h"

namespace tavo::util::utf8str {
namespace {

using testing::ElementsAre;

TEST(Utf8, ReadsUpToThreeBytesAndStepsOverOneOnError) {
    const struct {
        const char* text;
        int codePoint;
        std::size_t cursor;
    } cases[] = {
        {"A", 'A', 1},        {"ä", 0xE4, 2},          {"€", 0x20AC, 3}, {"\xC1\x81", 'A', 2}, {"\x80", 0xFFFF, 1},
        {"\xC3Z", 0xFFFF, 1}, {"\xE2\x82", 0xFFFF, 1}, {"😀", 0xFFFF, 1}, {"", 0xFFFF, npos},
    };
    for (const auto& c : cases) {
        std::size_t cursor = 0;
        EXPECT_EQ(readUtf8CodePoint(cursor, c.text), c.codePoint) << c.text;
        EXPECT_EQ(cursor, c.cursor) << c.text;
    }
}

TEST(Utf8, WritesEachLengthUpToItsLimit) {
    std::string text;
    for (const char32_t c : {0x7F, 0x80, 0x7FF, 0x800, 0xFFFD, 0x10000, 0x10FFFF}) {
        writeUtf8CodePoint(text, c);
    }
    EXPECT_EQ(text, "\x7F\xC2\x80\u07FF\u0800\uFFFD\U00010000\U0010FFFF");
}

TEST(Utf8, FindsTheOffendingByteAndThenCountsBytes) {
    const struct {
        const char* text;
        std::size_t fault, count;
    } cases[] = {{"", npos, 0}, {"ä€b", npos, 3}, {"\xC3", 0, 1}, {"a\xE2\x82", 2, 3}, {"\xC3Z", 1, 2}, {"ä😀", 2, 6}};
    for (const auto& c : cases) {
        std::size_t position = 99;
        EXPECT_EQ(isValidUtf8(c.text, &position), c.fault == npos) << c.text;
        EXPECT_EQ(position, c.fault) << c.text;
        EXPECT_EQ(codePointCount(c.text), c.count) << c.text;
    }
}

TEST(Utf8, StepsBothWays) {
    constexpr std::string_view text = "aä€";
    const std::size_t starts[] = {0, 1, 3, 6};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(nextCharPosition(starts[i], text), starts[i + 1]);
        EXPECT_EQ(previousCharPosition(starts[i + 1], text), starts[i]);
    }
    EXPECT_EQ(nextCharPosition(6, text), npos);
    EXPECT_EQ(previousCharPosition(0, text), npos);
    EXPECT_EQ(previousCharPosition(npos, text), 3U);
}

TEST(Utf8, KnowsByteOrderMarks) {
    EXPECT_TRUE(startsWithByteOrderMark("\xEF\xBB\xBF<"));
    EXPECT_TRUE(startsWithByteOrderMark("+/v9"));
    EXPECT_FALSE(startsWithByteOrderMark("\xEF\xBB"));
    EXPECT_FALSE(startsWithByteOrderMark(nullptr));
}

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
