#include "util/text/strings.h"

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

using testing::FieldsAre;

TEST(Strings, TrimWithoutHarmingWhatIsNotInTheSet) {
    EXPECT_EQ(trim("  \t"), "");
    EXPECT_EQ(trim(" a b\r\n"), "a b");
    EXPECT_EQ(trim(" 😀 "), "😀");
    EXPECT_EQ(trim("a\xFF "), "a\xFF");
    EXPECT_EQ(trimLeft("007 ", "0"), "7 ");
    EXPECT_EQ(trimRight("¤ää", "ä"), "¤");              // Both end in the byte A4.
    EXPECT_EQ(trimRight("a \xC3 \xC3", "\xC3 "), "a");  // A lead byte without its sequence stands alone.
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

}  // namespace
}  // namespace tavo::util
