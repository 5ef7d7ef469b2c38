#include "util/text/strings.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "util/text/number_text.h"
#include "util/text/percent_encoding.h"
#include "util/text/scrambler.h"
#include "util/text/wide_text.h"

namespace tavo::util {
namespace {

using testing::FieldsAre;

TEST(Strings, TrimWithoutHarmingWhatIsNotInTheSet) {
    EXPECT_EQ(trim("  \t"), "");
    EXPECT_EQ(trim(" a b\r\n"), "a b");
    EXPECT_EQ(trim(" 😀 "), "😀");
    EXPECT_EQ(trim("a\xFF "), "a\xFF");
    EXPECT_EQ(trimLeft("007 ", "0"), "7 ");
    EXPECT_EQ(trimRight("¤ää", "ä"), "¤");  // Both end in the byte A4.
}

TEST(Strings, ReplaceOnceButEraseUntilNothingIsLeft) {
    EXPECT_EQ(replaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(replaceAll("a.a", "a", "aa"), "aa.aa");
    EXPECT_EQ(replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(eraseAll("xaabby", "ab"), "xy");
    EXPECT_EQ(eraseAll("abc", ""), "abc");
}

TEST(Strings, CutAtASeparatorOrGiveTheWholeText) {
    const struct {
        std::string (*cut)(std::string_view, std::string_view);
        const char* expected;
    } cases[] = {
        {substringBefore, "a"}, {substringFrom, "::b::c"}, {substringBeforeLast, "a::b"}, {substringAfterLast, "c"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.cut("a::b::c", "::"), c.expected);
        EXPECT_EQ(c.cut("abc", "::"), "abc");
    }
    EXPECT_EQ(substringAfterLast("abc", ""), "abc");
    EXPECT_THAT(splitAtFirst("::", "a::b::c"), FieldsAre("a", "b::c"));
    EXPECT_THAT(splitAtFirst("::", "abc"), FieldsAre("abc", ""));
}

TEST(Strings, TestAndCompleteTheirEnds) {
    EXPECT_EQ(withPrefix("ab", "a") + withPrefix("b", "a"), "abab");
    EXPECT_EQ(withSuffix("ab", "b") + withSuffix("a", "b"), "abab");
    EXPECT_TRUE(endsWithLastOccurrence("abcbc", "bc"));
    EXPECT_FALSE(endsWithLastOccurrence("aaa", "aa"));
    EXPECT_FALSE(endsWithLastOccurrence("bc", "bc"));
}

TEST(Strings, JoinCompareAndSum) {
    EXPECT_EQ(joinOder({}), "{ leer! }");
    EXPECT_EQ(joinOder({"A"}), "A");
    EXPECT_EQ(joinOder({"A", "B", "C"}), "A, B oder C");
    EXPECT_EQ(joinWithSuffix({"b", "a"}, ";"), "a;b;");
    EXPECT_EQ(compareIgnoreCase("ÄB", "äb"), 0);
    EXPECT_LT(compareIgnoreCase("a", "AB"), 0);
    EXPECT_GT(compareIgnoreCase("ä", "Z"), 0);
    EXPECT_EQ(sumOfDigits("1ä9-3"), 13);
}

TEST(NumberText, IsPreparedNormalisedAndPadded) {
    const struct {
        const char *text, *prepared, *normalised, *padded;
    } cases[] = {
        {" ", "", "0", "000"},           {"-", "-0", "-0", "-000"},     {"+ 12", "12", "12", "012"},
        {" -,5", "-0,5", "-,5", "-0,5"}, {"0007", "0007", "7", "0007"}, {" -00,5 ", "-00,5", "-0,5", "-00,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(prepareNumberText(c.text), c.prepared);
        EXPECT_EQ(normaliseNumberText(c.text), c.normalised);
        EXPECT_EQ(zeroPad(c.text, 3), c.padded);
    }
}

TEST(NumberText, IsGroupedBehindItsSign) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},     {"-123", "-123"}, {"123456", "123.456"}, {"1234567,8901", "1.234.567,8901"}, {"x+1234", "+1.234"},
        {",5", ",5"},
    };
    for (const auto& [text, grouped] : cases) {
        EXPECT_EQ(groupThousands(text), grouped);
    }
}

TEST(NumberText, IsRecognised) {
    const struct {
        const char* text;
        bool integer, decimal, twoDecimals;
    } cases[] = {
        {" +12 ", true, true, false}, {"-", false, true, false},       {"1,5", false, true, false},
        {",50 ", false, true, true},  {"1,2,34", false, false, false}, {"1.50", false, false, false},
        {" ", false, false, false},   {"ä", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isInteger(c.text), c.integer) << c.text;
        EXPECT_EQ(isDecimalNumber(c.text), c.decimal) << c.text;
        EXPECT_EQ(hasTwoDecimals(c.text), c.twoDecimals) << c.text;
    }
}

TEST(PercentEncoding, EscapesReservedBytesAndReadsThemLeniently) {
    EXPECT_EQ(percentEncode("a b/ä\n<~"), "a%20b%2F%C3%A4%0A<~");
    EXPECT_EQ(percentDecode("%c3%A4%41%4"), "äA\x04");
    for (const char* text : {"%zz", "a%"}) {
        EXPECT_THAT([text] { percentDecode(text); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("invalid stoi argument")));
    }
}

TEST(Scrambler, IsUndoneForEveryByteAndLength) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        const std::string scrambled = scrambleText(text);
        ASSERT_EQ(scrambled.size(), 2 * text.size());
        ASSERT_EQ(unscrambleText(scrambled), text);
        text += static_cast<char>(i * 7);
    }
    EXPECT_EQ(unscrambleText("abc"), "");
}

TEST(WideText, IsCopiedWithItsTerminator) {
    char16_t* const copy = duplicateWideText(u"Größe");
    EXPECT_TRUE(std::u16string_view(copy) == u"Größe");
    std::free(copy);
}

}  // namespace
}  // namespace tavo::util
