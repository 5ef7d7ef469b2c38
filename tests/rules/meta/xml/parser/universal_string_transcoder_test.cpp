/*
 * Converts texts between UTF-8 and UTF-16 in both directions and checks that input which cannot be
 * converted whole raises an exception.
 */
#include "rules/meta/xml/parser/universal_string_transcoder.h"

#include <gtest/gtest.h>

namespace varnekrules_54_0 {
namespace {

TEST(UniversalStringTranscoder, ConvertsCharactersOfEveryLength) {
    UniversalStringTranscoder transcoder;
    EXPECT_EQ(transcoder.toUtf8(u"aä€\U0001F600"), "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(transcoder.fromUtf8("a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80"), u"aä€\U0001F600");
    // A text is converted in passes of 1,024 units; here a pair stands across the border of the first.
    std::u16string longText = u"ä\U0001F600";
    // The x's fill units 0 to 1,021 and ä unit 1,022, so the halves of the pair are units 1,023
    // and 1,024, the last of one pass and the first of the next.
    longText.insert(0, 1022, u'x');
    std::string longUtf8 = "\xC3\xA4\xF0\x9F\x98\x80";
    longUtf8.insert(0, 1022, 'x');
    EXPECT_EQ(transcoder.toUtf8(longText), longUtf8);
    EXPECT_EQ(transcoder.toUtf8(nullptr), "");
    EXPECT_EQ(transcoder.toUtf8(u""), "");
    EXPECT_EQ(transcoder.fromUtf8(""), u"");
}

TEST(UniversalStringTranscoder, RaisesRatherThanShortenAText) {
    UniversalStringTranscoder transcoder;
    // The explicit length of 3 keeps the null character and the b in the last text, which a plain
    // literal would end after a.
    const std::string malformed[] = {"M\xFCller", "Caf\xC3", "\xE2\x82", std::string(40, 'x') + "\xF4\x90\x80\x80",
                                     std::string("a\0b", 3)};
    for (const std::string& text : malformed) {
        EXPECT_THROW(transcoder.fromUtf8(text), xercesc::XMLException) << text;
    }
    EXPECT_THROW(transcoder.toUtf8(u"a\xD83D"), xercesc::XMLException);

    std::string utf8 = "a";
    // Where toUtf8 raises, appendUtf8 converts what stands before the half pair and returns the
    // half.
    EXPECT_EQ(transcoder.appendUtf8(u"b\xD83D", utf8), u"\xD83D");
    EXPECT_EQ(utf8, "ab");
}

}  // namespace
}  // namespace varnekrules_54_0
