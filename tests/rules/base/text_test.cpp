/*
 * Exercises byte-string helpers, compiled patterns, UTF-8 and slash-separated field paths
 * together. A CompiledPattern is either asked directly for a match of the whole text or driven
 * through a PatternMatcher, which keeps the groups of its latest attempt; getCachedPattern hands
 * out a shared instance per pattern text. The remaining helpers are free functions checked on
 * literal input.
 */
#include <climits>
#include <ctime>
#include <sstream>

#include <gmock/gmock.h>

#include "rules/base/text/field_path.h"
#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"

namespace varnekrules_54_0 {
namespace {

using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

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
    EXPECT_FALSE(isBlank("\t \t"));
    EXPECT_EQ(stripFirstAndLast("(a)"), "a");
    EXPECT_EQ(stripFirstAndLast("x"), "");
}

TEST(Strings, ReplacesWithoutRescanning) {
    EXPECT_EQ(replaceAll("aaa", "aa", "a"), "aa");
    EXPECT_EQ(replaceAll("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(replaceChars("a/b c", "/ ", "--"), "a--b--c");
}

TEST(Strings, LowersOnlyAsciiLetters) {
    EXPECT_EQ(toLower("@AZ[Ä"), "@az[Ä");
    EXPECT_EQ(lowerFirst("ABC"), "aBC");
    EXPECT_EQ(lowerFirst(""), "");
}

TEST(Strings, ToIntReadsALeadingNumberAndClampsIt) {
    // Reading stops at the first character that is no digit, so " 42abc" gives 42, and a text
    // without a leading number gives 0 instead of an error.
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
    for (const char* text : {"", "+", "+-1", " 1", "1 ", "1.0", "2147483648"}) {
        EXPECT_THROW(parseInt(text), std::bad_cast) << text;
    }
}

TEST(Strings, EscapesWhatAMessageCannotShow) {
    EXPECT_EQ(escapeForMessage("a\n'\"\\\x01\xC3\xFF", '\''), "a\\n\\'\"\\\\\\u0001\\u00C3\\u007F");
}

TEST(Pattern, CoversTheWholeText) {
    // Alternatives are tried until one spans the text: on "ab" the first, "a", would leave "b"
    // over. The dot takes a whole code point, here the two bytes of "ü".
    const CompiledPattern pattern("a|ab|.[0-9]+");
    for (const char* text : {"a", "ab", "ü12"}) {
        EXPECT_TRUE(pattern.matches(text)) << text;
    }
    // The last literal is split because \x takes all hex digits that follow, so "\xFC12" would be
    // one character out of range.
    for (const char* text : {"", "abc", "xx12", "x12\n",
                             "\xFC"
                             "12"}) {
        EXPECT_FALSE(pattern.matches(text)) << text;
    }
    EXPECT_TRUE(CompiledPattern("x*").matches({}));
}

TEST(Pattern, GivesTheGroupsOfTheLastMatchOnly) {
    const CompiledPattern pattern("([A-Z]{2})(-)?([0-9]*)");
    PatternMatcher matcher(pattern, "DE123");
    ASSERT_TRUE(matcher.matches());
    // The count is 4 for three pairs of parentheses, and group(4) gives "" rather than failing, as
    // does the optional dash that took no part.
    EXPECT_EQ(matcher.groupCount(), 4);
    EXPECT_THAT((std::vector{matcher.group(1), matcher.group(2), matcher.group(3), matcher.group(4)}),
                ElementsAre("DE", "", "123", ""));
    // The search continues behind the match above, which used up the text. Its failure also clears
    // the groups, so read them before the next attempt.
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ(matcher.group(1), "");
}

TEST(Pattern, BoundsBacktrackingWithoutRefusingSoundValues) {
    const CompiledPattern pattern(R"([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85})");
    for (std::size_t stars = 5; stars <= 90; ++stars) {
        // Five stars serve as separators and the other 85 characters fill the gaps, since the dot
        // takes stars too.
        EXPECT_TRUE(pattern.matches("12345" + std::string(stars, '*') + std::string(90 - stars, 'x'))) << stars;
    }
    const auto start = std::clock();
    // Five gaps of 85 and five stars cover at most 430 characters after the digits, so these 600
    // cannot match; trying each placement of the stars would take far too long.
    EXPECT_FALSE(pattern.matches("12345" + std::string(400, '*') + std::string(200, 'x')));
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 4);
}

TEST(Pattern, CachesOnlyWhatCompiles) {
    // The lookup goes by content: a literal and a fresh std::string reach the same object.
    EXPECT_EQ(&getCachedPattern("[0-9]+"), &getCachedPattern(std::string("[0-9]+")));
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([] { getCachedPattern("("); }, ThrowsMessage<std::runtime_error>(StrEq("Pattern ( nicht valide")));
    }
}

TEST(Utf8, CountsCodePointsOrElseBytes) {
    EXPECT_EQ(utf8Length("Grüße€😀"), 7U);
    // In turn: a byte that starts no sequence, a lone continuation byte, an overlong NUL, a lead
    // byte without its continuation, a cut-off sequence, a surrogate and a value above U+10FFFF.
    const std::string faults[] = {"\xFC",     "\x80",         "\xC0\x80",        "\xC3\x41",
                                  "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const std::string& fault : faults) {
        EXPECT_EQ(utf8Length("ü" + fault), 2 + fault.size()) << escapeForMessage(fault, '"');
    }
}

TEST(Utf8, CutsByCodePoints) {
    EXPECT_EQ(utf8Substring("Grüße", 2, 2), "üß");
    EXPECT_EQ(utf8Substring("Grüße", 3, std::string::npos), "ße");
    EXPECT_EQ(utf8Substring("Grüße", 10, 1), "");
    EXPECT_EQ(utf8Substring("ab\xFF", 0, 5), "ab\uFFFD");
    EXPECT_EQ(utf8Substring("\xFFzz", 2, 1), "\uFFFD");
}

TEST(Utf8, WritesEveryLength) {
    std::ostringstream out;
    // These values sit at the borders between one, two, three and four bytes, and at the top of
    // the range.
    for (const char32_t codePoint : {U'\x7F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U0010FFFF'}) {
        writeUtf8CodePoint(out, codePoint);
    }
    EXPECT_EQ(out.str(), "\x7F\u0080\u07FF\u0800\uFFFF\U0010FFFF");
}

TEST(FieldPath, TakesAPathApart) {
    EXPECT_EQ(pathDepth("/A/B/C"), 2);
    // Depth counts from 0, so a prefix of depth 1 has two segments; a depth beyond the end gives
    // the whole path.
    EXPECT_EQ(pathPrefix("/A/B/C", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/C", 5), "/A/B/C");
    EXPECT_EQ(firstPathSegment("/Aa/B"), "Aa");
    EXPECT_EQ(firstPathSegment("/A"), "A");
    EXPECT_THROW(firstPathSegment(""), std::out_of_range);
    EXPECT_EQ(lastPathSegment("/A/Bb"), "Bb");
    EXPECT_EQ(parentPath("/A"), "");
    EXPECT_EQ(parentPath("abc"), "abc");
}

TEST(FieldPath, APrefixEndsAtASegment) {
    EXPECT_TRUE(isPathPrefix("/A/B", "/A/B/C"));
    EXPECT_TRUE(isPathPrefix("/A/", "/A/x"));
    EXPECT_TRUE(isPathPrefix("", "/A"));
    EXPECT_FALSE(isPathPrefix("/A/B", "/A/BC"));
    // A prefix must be strictly shorter than the path, so an equal path is refused.
    EXPECT_FALSE(isPathPrefix("/A/B", "/A/B"));
}

}  // namespace
}  // namespace varnekrules_54_0
