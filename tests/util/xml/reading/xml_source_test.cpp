/*
 * Checks that a slice must lie within the text, and that the attribute values of a tag are found
 * one after another.
 */
#include "util/xml/reading/xml_source.h"

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

TEST(XmlSource, RefusesEverySliceThatLeavesTheText) {
    // The text has 8 bytes: {8, 8} is the empty slice at its end, {0, 9} runs past it, and {4, 3}
    // is reversed.
    const XmlSource source("<a>x</a>");
    EXPECT_EQ(source.slice(3, 4), "x");
    EXPECT_EQ(source.slice(8, 8), "");
    for (const auto& [begin, end] : {std::pair<std::size_t, std::size_t>{4, 3}, {0, 9}, {9, 9}}) {
        EXPECT_THROW(source.slice(begin, end), XmlReaderHandlerException) << begin << ' ' << end;
    }
}

TEST(XmlSource, FindsAttributeValuesWithinTheirTagOnly) {
    // The calls share this view, which carries the position from one value to the next.
    std::string_view tag = R"(<a x = "'>" y='"'>)";
    EXPECT_EQ(nextAttributeValue(tag), "'>");
    EXPECT_EQ(nextAttributeValue(tag), "\"");
    EXPECT_EQ(nextAttributeValue(tag), std::nullopt);

    std::string_view unclosed = "<a x='1>";
    EXPECT_EQ(nextAttributeValue(unclosed), std::nullopt);
}

}  // namespace
}  // namespace tavo::util::xml
