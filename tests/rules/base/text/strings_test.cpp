/*
 * Pins the edge behaviour of the byte-string helpers for splitting, trimming, replacing, lowering,
 * integer reading and escaping. The tests share no state. The two ways to read an integer differ:
 * toInt is lenient and clamps, while parseInt throws on texts for which tryParseInt gives nullopt.
 */
#include "rules/base/text/strings.h"

#include <climits>
#include <typeinfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;

TEST(Strings, SplitKeepsEmptyPartsAndJoinUndoesIt) {
    EXPECT_THAT(split("", ','), ElementsAre(""));
    EXPECT_THAT(split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_EQ(joinWithChar(split(",a,,b,", ','), ','), ",a,,b,");
    EXPECT_EQ(join({}, ", "), "");
}

TEST(Strings, TrimsAndTellsBlankTexts) {
    EXPECT_EQ(trimRight("   ", " "), "");
    EXPECT_EQ(trimLeft("0010", "0"), "10");
    EXPECT_EQ(trimWhitespace("\v\f a b\r\n"), "a b");
    EXPECT_TRUE(isBlank(" \t\n\r\n\t "));
    // Consisting of whitespace is not enough to be blank: tab, space, tab is refused.
    EXPECT_FALSE(isBlank("\t \t"));
    EXPECT_EQ(stripFirstAndLast("(a)"), "a");
    EXPECT_EQ(stripFirstAndLast("x"), "");
}

TEST(Strings, ReplacesWithoutRescanning) {
    // The search goes on behind the inserted text: the first "aa" becomes "a" and the leftover "a"
    // is copied, giving "aa" and not "a".
    EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    // The second argument is a set of characters, the third a text put in whole for each of them.
    EXPECT_EQ(replaceChars("a/b c", "/ ", "--"), "a--b--c");
}

TEST(Strings, LowersOnlyAsciiLetters) {
    EXPECT_EQ(toLower("@AZ[Ä"), "@az[Ä");
    EXPECT_EQ(lowerFirst("ABC"), "aBC");
    EXPECT_EQ(lowerFirst(""), "");
}

TEST(Strings, ToIntReadsALeadingNumberAndClampsIt) {
    // 4294967297 is 2^32 + 1, which a wrap to 32 bits would turn into 1.
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {" 42abc", 42},
        {"abc", 0},
        {"+-1", 0},
        {"-007", -7},
        {"+5", 5},
        {"4294967297", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-99999999999999999999999", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toInt(c.text), c.value) << c.text;
    }
}

TEST(Strings, ParseIntTakesNothingButAnInt) {
    EXPECT_EQ(parseInt("+007"), 7);
    EXPECT_EQ(parseInt("-2147483647"), -2147483647);
    for (const char* text : {"", "+", "+-1", " 1", "1 ", "1.0", "7x", "2147483648"}) {
        EXPECT_EQ(tryParseInt(text), std::nullopt) << text;
        EXPECT_THROW(parseInt(text), std::bad_cast) << text;
    }
}

TEST(Strings, EscapesWhatAMessageCannotShow) {
    EXPECT_EQ(escapeForMessage("a\n'\"\\\x01\xC3\xFF", '\''), "a\\n\\'\"\\\\\\u0001\\u00C3\\u007F");
}

}  // namespace
}  // namespace varnekrules_54_0::test
