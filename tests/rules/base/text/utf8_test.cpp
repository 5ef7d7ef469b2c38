/*
 * Checks that counting, cutting and writing UTF-8 go by code points, and what malformed input
 * does: a count falls back to bytes, while a cut puts U+FFFD in place of the bad byte.
 */
#include "rules/base/text/utf8.h"

#include <sstream>

#include <gtest/gtest.h>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Utf8, CountsCodePointsOrElseBytes) {
    EXPECT_EQ(utf8Length("Grüße€😀"), 7U);
    const std::string faults[] = {"\xFC",     "\x80",         "\xC0\x80",        "\xC3\x41",
                                  "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"};
    for (const std::string& fault : faults) {
        // One fault changes the unit for the whole text: "ü" then adds its two bytes instead of
        // one code point, so "ü\x80" counts 3.
        EXPECT_EQ(utf8Length("ü" + fault), 2 + fault.size()) << escapeForMessage(fault, '"');
    }
}

TEST(Utf8, CutsByCodePoints) {
    EXPECT_EQ(utf8Substring("Grüße", 2, 2), "üß");
    EXPECT_EQ(utf8Substring("Grüße", 3, std::string::npos), "ße");
    EXPECT_EQ(utf8Substring("Grüße", 10, 1), "");
    EXPECT_EQ(utf8Substring("ab\xFF", 0, 5), "ab\uFFFD");
    EXPECT_EQ(utf8Substring("\xFFzz", 2, 1), "\uFFFD");
    EXPECT_EQ(utf8Substring("Gruss", 1, 3), "rus");
    EXPECT_EQ(utf8Substring("Gruss", 3, std::string::npos), "ss");
    // A start at the end or behind it gives an empty text and does not throw.
    EXPECT_EQ(utf8Substring("Gruss", 5, 1), "");
    EXPECT_EQ(utf8Substring("Gruss", 10, 1), "");
}

TEST(Utf8, WritesEveryLength) {
    std::ostringstream out;
    for (const char32_t codePoint : {U'\x7F', U'\u0080', U'\u07FF', U'\u0800', U'\uFFFF', U'\U0010FFFF'}) {
        writeUtf8CodePoint(out, codePoint);
    }
    EXPECT_EQ(out.str(), "\x7F\u0080\u07FF\u0800\uFFFF\U0010FFFF");
}

}  // namespace
}  // namespace varnekrules_54_0::test
