#include "util/xml/reading/line_column_cursor.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

TEST(LineColumnCursor, FindsEachPlaceInTurn) {
    // Lines begin at 0, 3 and 7 (behind CR LF) and 18 (behind a CR alone); ä takes two bytes, € three, and the emoji
    // four bytes and two columns.
    constexpr std::string_view text = "ab\ncd\r\n\u00E4\u20AC\U0001F600x\rz\tq";
    const struct {
        std::uint64_t line, column;
        std::size_t offset;
    } places[] = {
        {1, 1, 0},  {1, 3, 2},  {2, 2, 4},  {3, 1, 7},  {3, 2, 9},  {3, 3, 12},
        {3, 5, 16}, {3, 6, 17}, {4, 1, 18}, {4, 3, 20}, {4, 4, 21}, {9, 1, 21},
    };
    LineColumnCursor cursor;
    for (const auto& place : places) {
        EXPECT_EQ(cursor.offsetOf(text, place.line, place.column), place.offset) << place.line << ':' << place.column;
    }

    const std::string line = "<" + std::string(40, 'x') + "\u00E9" + std::string(20, 'y');
    LineColumnCursor longLine;
    EXPECT_EQ(longLine.offsetOf(line, 1, 42), 41U);
    EXPECT_EQ(longLine.offsetOf(line, 1, 43), 43U);
    EXPECT_EQ(longLine.offsetOf(line, 1, 63), 63U);
}

TEST(LineColumnCursor, EndsALineAtEachKindOfLineEnd) {
    const struct {
        std::string_view text;
        std::uint64_t line;
        std::size_t offset;
    } cases[] = {
        {"a\r", 2, 2},           // a CR that ends the text is no CR LF
        {"a\r\n", 2, 3},         // CR LF is one line end
        {"a\n\rb", 3, 3},        // LF CR is two
        {"a\r\rb", 3, 3},        // CR alone
        {"a\rb\rc\nd", 4, 6},    // CR alone, with one LF at the end
        {"a\r\nb\rc\nd", 4, 7},  // a mix
        {"a\rb", 5, 3},          // beyond the last line
    };
    for (const auto& c : cases) {
        LineColumnCursor cursor;
        EXPECT_EQ(cursor.offsetOf(c.text, c.line, 1), c.offset) << testing::PrintToString(std::string(c.text));
    }
}

TEST(LineColumnCursor, FollowsOnlyTextsThatTheParserCountsAlike) {
    const struct {
        const char* text;
        bool canFollow;
    } cases[] = {
        {"<?xml version='1.0' encoding='UTF-8'?>\r\n<a>\r\u00E4</a>", true},
        {"<a/>", true},
        {"<?xml version='1.0'\n?><a/>", false},
        {"<?xml version='1.0'", false},
        {"<a>\u0085</a>", false},
        {"<a x='\u2028'/>", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LineColumnCursor::canFollow(c.text), c.canFollow) << c.text;
    }
}

}  // namespace
}  // namespace tavo::util::xml
