#include "rules/meta/xml/parser/leaf_text.h"

#include <gtest/gtest.h>

#include "tests/support/repeated.h"

namespace varnekrules_54_0 {
namespace {

TEST(LeafText, JoinsThePiecesAndThePairsThatTheParserSplitsBetweenThem) {
    UniversalStringTranscoder transcoder;
    LeafText text(transcoder);
    // The second half of a pair arrives with the character after it, split so that b is not read as a hex digit.
    constexpr std::u16string_view secondHalfAndB =
        u"\xDE00"
        u"b";
    const std::u16string_view pieces[] = {u"a", u"\xD83D", u"", secondHalfAndB, u"€"};
    for (const std::u16string_view piece : pieces) {
        text.append(piece);
    }
    EXPECT_EQ(text.take(),
              "a\xF0\x9F\x98\x80"
              "b\xE2\x82\xAC");
    EXPECT_EQ(text.take(), "");

    // Small pieces gather into strings of some 64 KB, which are joined at the end.
    for (int n = 0; n < 50'000; ++n) {
        text.append(u"a&");
    }
    text.append(u"é");
    EXPECT_EQ(text.take(), repeated("a&", 50'000) + "\xC3\xA9");

    text.append(u"lost\xD83D");
    text.clear();
    text.append(u"x");
    EXPECT_EQ(text.take(), "x");
}

TEST(LeafText, RaisesForATextThatEndsInsideAPairAndBeginsAnew) {
    UniversalStringTranscoder transcoder;
    LeafText text(transcoder);
    text.append(u"a\xD83D");
    EXPECT_THROW(text.take(), xercesc::XMLException);
    text.append(u"b");
    EXPECT_EQ(text.take(), "b");
}

}  // namespace
}  // namespace varnekrules_54_0
