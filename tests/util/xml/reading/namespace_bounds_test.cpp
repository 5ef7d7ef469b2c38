/*
 * Tests findNamespaceExcess on hand-written texts at and just beyond its two bounds: 32 namespace
 * declarations in scope and 32 prefixed attributes in one start tag. The first test checks which
 * bound is reported and at which offset, the second that a text cut short at any length raises no
 * fault.
 */
#include "util/xml/reading/namespace_bounds.h"

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/namespace_declarations.h"
#include "tests/support/repeated.h"

namespace tavo::util::xml {
namespace {

TEST(NamespaceBounds, FindsTheFirstStartTagBeyondABound) {
    using enum NamespaceExcess;
    const std::string thirtyTwo = namespaceDeclarations(32);
    // The cases come in pairs around a bound: 16 + 16 declarations on nested elements pass, 16 +
    // 17 do not. Prefixed attributes count per tag, with repeated names counted again: 2 + 31 =
    // 33. Attribute defaults of a document type do not count here.
    const struct {
        std::string text;
        std::optional<NamespaceExcess> excess;
        /// Where the start tag at fault begins.
        std::string_view faultyTag{};
    } cases[] = {
        {"<r" + thirtyTwo + "><a/></r>", std::nullopt},
        {"<r" + namespaceDeclarations(33) + "/>", Declarations, "<r"},
        {"<r xmlns='u'" + thirtyTwo + "/>", Declarations, "<r"},
        // Those of the open elements add up; those of an element that has ended no longer count.
        {"<r" + namespaceDeclarations(16) + "><a" + namespaceDeclarations(16, 16) + "/><b" +
             namespaceDeclarations(16, 16) + "></b></r>",
         std::nullopt},
        {"<r" + namespaceDeclarations(16) + "><a><b" + namespaceDeclarations(17, 16) + "></b></a></r>", Declarations,
         "<b"},
        {"<r><a" + thirtyTwo + "/><a" + thirtyTwo + "></a><a" + thirtyTwo + ">x</a></r>", std::nullopt},
        {"<r" + thirtyTwo + prefixedAttributes(32) + "/>", std::nullopt},
        {"<r" + thirtyTwo + "><c" + prefixedAttributes(33) + "/></r>", PrefixedAttributes, "<c"},
        {"<r xmlns:p='u' p:a1='' p:a2=''" + repeated(" p:b='1'", 31) + "/>", PrefixedAttributes, "<r"},
        // Nothing but the names of attributes counts, whatever a value, a comment or a document type holds.
        {"<r a=\"/>" + thirtyTwo + ">\"" + thirtyTwo + "/>", std::nullopt},
        {"<r a='>' b=\"/>\"" + namespaceDeclarations(33) + "/>", Declarations, "<r"},
        {"<r><!--<b" + namespaceDeclarations(40) + ">--><![CDATA[<b" + namespaceDeclarations(40) + ">]]><?pi <b" +
             namespaceDeclarations(40) + "> ?></r>",
         std::nullopt},
        {"<!DOCTYPE r [<!-- ']' --><!ATTLIST r" + namespaceDeclarations(40) + "><?pi ']'?>]><r" + thirtyTwo + "/>",
         std::nullopt},
        {"<!DOCTYPE r SYSTEM 'r>[.dtd'><r" + namespaceDeclarations(33) + "/>", Declarations, "<r"},
        {"<r\n\txmlns:p0 = \"u\"" + namespaceDeclarations(32, 1) + "></r>", Declarations, "<r"},
        {"<r" + thirtyTwo + "></r><s xmlns='u'/>", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<NamespaceFault> fault = findNamespaceExcess(c.text);
        // Ends the test on a mismatch, so that below a fault also means an expected excess to
        // compare it with.
        ASSERT_EQ(fault.has_value(), c.excess.has_value()) << c.text;
        if (fault) {
            EXPECT_EQ(fault->excess, *c.excess) << c.text;
            // find() gives the first match, so faultyTag must not occur earlier in the text.
            // Behind the document type with the SYSTEM identifier, "<r" is at offset 29.
            EXPECT_EQ(fault->tagOffset, c.text.find(c.faultyTag)) << c.text;
        }
    }
}

TEST(NamespaceBounds, ReadsATextCutAnywhereWithoutFault) {
    // The root holds exactly 32 declarations, so a cut that made the reader count one too many
    // would show as a fault.
    const std::string text = "<!DOCTYPE r [<!ATTLIST r x CDATA '>'>]><r" + namespaceDeclarations(32) +
                             " a='>'><!--c--><![CDATA[<]]><?p?><a p0:x=\"1\"/></r>";
    // Runs from the empty text to the whole one, both included.
    for (std::size_t size = 0; size <= text.size(); ++size) {
        EXPECT_FALSE(findNamespaceExcess(std::string_view(text).substr(0, size)).has_value()) << size;
    }
}

}  // namespace
}  // namespace tavo::util::xml
