#include "util/xml/reading/text_place.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "util/xml/xml_reader.h"

namespace tavo::util::xml {
namespace {

TEST(TextPlace, CountsLinesAtEachKindOfLineEndAndColumnsInUnits) {
    // Lines begin at 0, 3, 7 (behind CR LF) and 18 (behind a CR alone); ä takes two bytes and one column, € three
    // bytes and one column, the emoji four bytes and two columns.
    constexpr std::string_view text = "ab\ncd\r\n\u00E4\u20AC\U0001F600x\rz\tq";
    const struct {
        std::size_t offset;
        std::uint64_t line, column;
    } places[] = {
        {0, 1, 1},  {2, 1, 3},  {4, 2, 2},  {7, 3, 1},  {9, 3, 2},
        {12, 3, 3}, {16, 3, 5}, {17, 3, 6}, {18, 4, 1}, {21, 4, 4},
    };
    for (const auto& place : places) {
        const TextPlace found = placeOf(text, place.offset);
        EXPECT_EQ(found.line, place.line) << place.offset;
        EXPECT_EQ(found.column, place.column) << place.offset;
    }
}

/// Where the parser says that the text is not well-formed, as the reader passes it on.
TextPlace placeOfParseError(std::string_view xml) {
    const XmlResultSet result = readXmlResultSet(xml, XmlQuery::rootOf("/a"), {.expectedEncoding = "UTF-8"});
    TextPlace place{0, 0};
    std::sscanf(result.getErrorMessage().c_str(), "Fehler beim Einlesen der XML-Daten in Zeile %lu Spalte %lu",
                &place.line, &place.column);
    return place;
}

TEST(TextPlace, CountsLinesAsTheParserDoesInEitherVersion) {
    const std::vector<std::string_view> pieces = {"\n",   "\r", "\r\n",   "\u0085",     "\r\u0085", "\u2028",
                                                  "\n\r", "x",  "\u00E4", "\U0001F600", "\t"};
    std::vector<std::string> middles = {""};
    for (std::size_t from = 0, length = 0; length < 3; ++length) {
        const std::size_t to = middles.size();
        for (std::size_t i = from; i < to; ++i) {
            for (const std::string_view piece : pieces) {
                middles.push_back(middles[i] + std::string(piece));
            }
        }
        from = to;
    }
    const struct {
        std::string_view prolog;
        LineEnds lineEnds;
    } versions[] = {
        {"<?xml version='1.0'?>", LineEnds::Xml10},
        {"<?xml version=\"1.1\"?>\n", LineEnds::Xml11},
        // The parser counts the first of these line ends as a column.
        {"<?xml\n\nversion='1.0'\r\n?>", LineEnds::Xml10},
        {"<?xml\r\n version='1.1'\n encoding='UTF-8'?>\r", LineEnds::Xml11},
    };
    for (const auto& version : versions) {
        for (const std::string& middle : middles) {
            // The parser finds no name behind the "<", and stands at the ">".
            const std::string xml = std::string(version.prolog) + "<a>" + middle + "<>";
            const TextPlace parsers = placeOfParseError(xml);
            const TextPlace found = placeOf(xml, xml.size() - 1, version.lineEnds);
            EXPECT_EQ(found.line, parsers.line) << xml;
            EXPECT_EQ(found.column, parsers.column) << xml;
        }
    }
}

TEST(TextPlace, FindsTheFirstByteThatBeginsNoWellFormedCharacter) {
    const struct {
        std::string_view text;
        std::size_t offset;
    } cases[] = {
        {"a\u00E4\u20AC\U0001F600\U0010FFFF\uFFFF", std::string_view::npos},
        {"", std::string_view::npos},
        {"ab\xE4tz", 2},           // a lead byte without its continuation
        {"a\xC3\x41", 1},          // a lead byte before ASCII
        {"a\xBC", 1},              // a continuation alone
        {"a\xC0\xAF", 1},          // an overlong "/"
        {"a\xE0\x80\xAF", 1},      // an overlong three-byte form
        {"a\xF0\x80\x80\xAF", 1},  // an overlong four-byte form
        {"a\xED\xA0\x80", 1},      // a surrogate
        {"a\xF4\x90\x80\x80", 1},  // beyond U+10FFFF
        {"a\xF5\x80\x80\x80", 1},
        {"a\xFF", 1},
        {"\u00E4\xE2\x82", 2},  // cut off at the end
        {"\U0001F600\xF0\x9F\x98", 4},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(firstByteNotUtf8(c.text), c.offset) << c.text;
    }
}

TEST(TextPlace, SearchesFromTheCharacterThatHoldsTheByte) {
    // "a" at 0, "ä" at 1, the emoji at 3, the cut-off "€" at 7.
    constexpr std::string_view text = "a\u00E4\U0001F600\xE2\x82";
    const struct {
        std::size_t from, offset;
    } cases[] = {{0, 7}, {2, 7}, {6, 7}, {8, 7}, {9, std::string_view::npos}, {20, std::string_view::npos}};
    for (const auto& c : cases) {
        EXPECT_EQ(firstByteNotUtf8(text, c.from), c.offset) << c.from;
    }
    // Four bytes that continue a character are one too many.
    EXPECT_EQ(firstByteNotUtf8("a\xBC\xBC\xBC\xBC"
                               "b",
                               4),
              1);
}

}  // namespace
}  // namespace tavo::util::xml
