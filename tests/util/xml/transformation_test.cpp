/*
 * Checks that a transformation replaces the content of the matched elements and copies everything
 * else byte by byte. A TransformationTable ties paths to replacements and is filled before the
 * read; collectXmlResultSet then applies it while it answers an ordinary query. Afterwards the
 * table tells where the replacements lie in the output.
 */
#include "util/xml/transformation.h"

#include <gmock/gmock.h>

#include "util/xml/xml_reader.h"

namespace tavo::util::xml {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(Transformation, ReplacesContentAndCopiesEverythingElse) {
    // An empty-element tag is opened only if there is something to put in: "<b/>" becomes
    // "<b>X</b>", but stays as it is for an empty replacement. With "//b" the outer "b" is
    // replaced whole, its inner ones with it.
    const struct {
        const char *xml, *path, *replacement, *expected;
    } cases[] = {
        {"<a><b>1</b><c/><b></b></a>", "/a/b", "X", "<a><b>X</b><c/><b>X</b></a>"},
        {"<a><p:b xmlns:p='u' /></a>", "/a/b", "X", "<a><p:b xmlns:p='u' >X</p:b></a>"},
        {"<a><b>1</b><b/></a>", "/a/b", "", "<a><b></b><b/></a>"},
        {"<a><b>1<b>2</b><b/></b><b/></a>", "//b", "X", "<a><b>X</b><b>X</b></a>"},
        {"\uFEFF<?xml version='1.0'?>\r\n<a x='ä'>1</a><!--c-->\n", "a", "X",
         "\uFEFF<?xml version='1.0'?>\r\n<a x='ä'>X</a><!--c-->\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(transformXml(c.xml, c.path, c.replacement), c.expected);
    }
}

TEST(Transformation, RecordsWhereEachEntrysReplacementsLie) {
    struct Bracketing : ITransformationFunction {
        std::string transform(std::string_view content) override { return '[' + std::string(content) + ']'; }
    } bracketing;
    TransformationTable table;
    table.add("/a/b", bracketing);
    const std::size_t second = table.add("//b", "X");

    std::string output;
    const auto result = collectXmlResultSet("<a><b>&lt;</b><b/></a>", XmlQuery::rootOf("a/b"), table, &output);
    EXPECT_EQ(output, "<a><b>[&lt;]X</b><b>[]X</b></a>");
    // Each pair is a byte offset in the output and a length. "<a><b>" takes 6 bytes, so "[&lt;]"
    // lies at 6 with length 6, and the "X" of the second entry follows at 12.
    EXPECT_THAT(table.getPositions("/a/b"), ElementsAre(FieldsAre(6, 6), FieldsAre(20, 2)));
    EXPECT_THAT(table.getPositions(second), ElementsAre(FieldsAre(12, 1), FieldsAre(22, 1)));
    // The table finds an entry by its path as it was added, so "a/b" does not find "/a/b".
    EXPECT_THAT(table.getPositions("a/b"), ElementsAre());
    // The query still sees the content of the input, not the replacement.
    EXPECT_THAT(result.getStrings(XmlResultSet::Key(0)), ElementsAre("<", ""));
}

TEST(Transformation, FailsOnASyntaxError) {
    EXPECT_THAT([] { transformXml("<a><b></a>", "/a/b", "X"); },
                testing::ThrowsMessage<std::runtime_error>(testing::StartsWith(
                    "Fehler beim Transformieren der XML-Daten (XPath: /a/b): Fehler beim Einlesen der XML-Daten")));
}

}  // namespace
}  // namespace tavo::util::xml
