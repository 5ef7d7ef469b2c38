#include "util/text/utf8.h"

#include <gmock/gmock.h>

namespace tavo::util::utf8str {
namespace {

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

}  // namespace
}  // namespace tavo::util::utf8str
