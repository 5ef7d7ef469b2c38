#include "util/xml/reading/markup_gate.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "tests/support/namespace_declarations.h"
#include "tests/support/repeated.h"

namespace tavo::util::xml {
namespace {

/// `count` declarations in an attribute list, of the defaults of the prefixes p0 to p<count - 1>.
std::string defaultNamespaces(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += " xmlns:p" + std::to_string(n) + " CDATA 'urn:" + std::to_string(n) + "'";
    }
    return text;
}

TEST(MarkupGate, FindsTheFirstStartTagBeyondABound) {
    using enum MarkupBound;
    const std::string thirtyTwo = namespaceDeclarations(32);
    const struct {
        std::string text;
        std::optional<MarkupBound> bound;
        /// Where the start tag at fault begins.
        std::string_view faultyTag{};
    } cases[] = {
        {"<r" + thirtyTwo + "><a/></r>", std::nullopt},
        {"<r" + namespaceDeclarations(33) + "/>", NamespacesInScope, "<r"},
        {"<r xmlns='u'" + thirtyTwo + "/>", NamespacesInScope, "<r"},
        // Those of the open elements add up; those of an element that has ended no longer count.
        {"<r" + namespaceDeclarations(16) + "><a" + namespaceDeclarations(16, 16) + "/><b" +
             namespaceDeclarations(16, 16) + "></b></r>",
         std::nullopt},
        {"<r" + namespaceDeclarations(16) + "><a><b" + namespaceDeclarations(17, 16) + "></b></a></r>",
         NamespacesInScope, "<b"},
        {"<r><a" + thirtyTwo + "/><a" + thirtyTwo + "></a><a" + thirtyTwo + ">x</a></r>", std::nullopt},
        {"<r" + thirtyTwo + prefixedAttributes(32) + "/>", std::nullopt},
        {"<r" + thirtyTwo + "><c" + prefixedAttributes(33) + "/></r>", PrefixedAttributes, "<c"},
        {"<r xmlns:p='u' p:a1='' p:a2=''" + repeated(" p:b='1'", 31) + "/>", PrefixedAttributes, "<r"},
        // Nothing but the names of attributes counts, whatever a value, a comment or a document type holds.
        {"<r a=\"/>" + thirtyTwo + ">\"" + thirtyTwo + "/>", std::nullopt},
        {"<r a='>' b=\"/>\"" + namespaceDeclarations(33) + "/>", NamespacesInScope, "<r"},
        {"<r><!--<b" + namespaceDeclarations(40) + ">--><![CDATA[<b" + namespaceDeclarations(40) + ">]]><?pi <b" +
             namespaceDeclarations(40) + "> ?></r>",
         std::nullopt},
        // The defaults of the document type count with the written ones, unless the tag writes them itself.
        {"<!DOCTYPE r [<!-- ']' --><!ATTLIST r" + defaultNamespaces(40) + "><?pi ']'?>]><r" + thirtyTwo + "/>",
         NamespacesInScope, "<r"},
        {"<!DOCTYPE r [<!-- ']' --><!ATTLIST r" + defaultNamespaces(32) + "><?pi ']'?>]><r" + thirtyTwo + "/>",
         std::nullopt},
        {"<!DOCTYPE r [<!ATTLIST r" + defaultNamespaces(16) + ">]><r" + namespaceDeclarations(16, 16) + "/>",
         std::nullopt},
        {"<!DOCTYPE r [<!ATTLIST r" + defaultNamespaces(16) + ">]><r" + namespaceDeclarations(17, 16) + "/>",
         NamespacesInScope, "<r"},
        {"<!DOCTYPE r SYSTEM 'r>[.dtd'><r" + namespaceDeclarations(33) + "/>", NamespacesInScope, "<r"},
        {"<r\n\txmlns:p0 = \"u\"" + namespaceDeclarations(32, 1) + "></r>", NamespacesInScope, "<r"},
        {"<r" + thirtyTwo + "></r><s xmlns='u'/>", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<MarkupFault> fault = findMarkupExcess(c.text);
        ASSERT_EQ(fault.has_value(), c.bound.has_value()) << c.text;
        if (fault) {
            EXPECT_EQ(fault->bound, *c.bound) << c.text;
            EXPECT_EQ(fault->offset, c.text.find(c.faultyTag)) << c.text;
        }
    }
}

/// Separators of a start tag: NEL, LINE SEPARATOR and CR NEL are white space in XML 1.1.
constexpr std::string_view separators[] = {" ", "\t", "\n", "\r\n", "\xC2\x85", "\xE2\x80\xA8", "\r\xC2\x85"};

std::string separated(std::string_view separator, const std::string& attributes) {
    std::string text;
    for (const char c : attributes) {
        text += c == ' ' ? std::string(separator) : std::string(1, c);
    }
    return text;
}

TEST(MarkupGate, TakesEverySeparatorOfXml11AsWhiteSpace) {
    using enum MarkupBound;
    constexpr std::string_view xml11 = "<?xml version='1.1'?>";
    for (const std::string_view separator : separators) {
        const auto joined = [](std::initializer_list<std::string_view> pieces) {
            std::string text;
            for (const std::string_view piece : pieces) {
                text += piece;
            }
            return text;
        };
        const struct {
            std::string text;
            std::optional<MarkupBound> bound;
        } cases[] = {
            {joined({xml11, "<r", separated(separator, namespaceDeclarations(33)), "/>"}), NamespacesInScope},
            {joined({xml11, "<r", separated(separator, namespaceDeclarations(3) + prefixedAttributes(31)), separator,
                     "/>"}),
             std::nullopt},
            {joined({xml11, "<r", separated(separator, namespaceDeclarations(1) + prefixedAttributes(33)), "></r",
                     separator, ">"}),
             PrefixedAttributes},
            // Names of several bytes; a separator right behind the element's name does not hide the first attribute.
            {joined({"<\u00C4\u20AC", separated(separator, namespaceDeclarations(33)), "/>"}), NamespacesInScope},
            {joined({"<r\u00C2\u00C5", separated(separator, namespaceDeclarations(32)), "><\u00E2\u0080/></r>"}),
             std::nullopt},
        };
        for (const auto& c : cases) {
            const std::optional<MarkupFault> fault = findMarkupExcess(c.text);
            ASSERT_EQ(fault.has_value(), c.bound.has_value()) << c.text;
            if (fault) {
                EXPECT_EQ(fault->bound, *c.bound) << c.text;
            }
        }
        // A content model holds the names that it shows between its separators, and no more: "r", "a" and "b".
        const std::string model = joined({xml11, "<!DOCTYPE r [<!ELEMENT r (", separator, "a", separator, "|",
                                          separator, "b", separator, ")*>]><r/>"});
        const MarkupCounts counts = countMarkup(model);
        EXPECT_EQ(counts.particles, 2U) << model;
        EXPECT_EQ(counts.elementNameWeight, 3 + 3 * 256U) << model;
    }
}

/// `count` element names n00000 to n<count - 1>, each in an empty-element tag, and each of 6 bytes.
std::string distinctNames(int count) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        const std::string number = std::to_string(n);
        text += "<n" + std::string(5 - number.size(), '0') + number + "/>";
    }
    return text;
}

/// The start of a document type that declares `count` attributes of the element "a" with this default.
std::string defaults(int count, const std::string& value) {
    return "<!DOCTYPE r [" + attributeList("a", count, value);
}

TEST(MarkupGate, BoundsEveryCostOfTheParser) {
    using enum MarkupBound;
    std::string elementDeclarations = "<!DOCTYPE r [";
    for (int n = 0; n < 4'096; ++n) {
        elementDeclarations += "<!ELEMENT e" + std::to_string(n) + " EMPTY>";
    }
    const std::string longValue = repeated("v", 250);
    const struct {
        std::string text;
        std::optional<MarkupBound> bound;
        /// Where the start tag or the declaration at fault begins.
        std::string_view faultyPlace{};
    } cases[] = {
        {"<r" + repeated(" a=''", 256) + "/>", std::nullopt},
        {"<r><e" + repeated(" a=''", 257) + "/></r>", Attributes, "<e"},
        {"<r>" + distinctNames(9'900) + "</r>", std::nullopt},
        // The root counts 1 + 256, each other name 6 + 256: the 32,017th goes beyond 8 MiB.
        {"<r>" + distinctNames(33'000) + "</r>", ElementNames, "<n32016/>"},
        {elementDeclarations + "]><r/>", std::nullopt},
        {elementDeclarations + "<!ELEMENT f EMPTY>]><r/>", ElementDeclarations, "<!ELEMENT f"},
        {"<!DOCTYPE r [<!ELEMENT r (#PCDATA" + repeated("|a", 4'095) + ")*>]><r/>", std::nullopt},
        {"<!DOCTYPE r [<!ELEMENT r (a" + repeated(",(a|b)?", 2'048) + ")>]><r/>", Particles, "<!ELEMENT"},
        // One name and an operator behind each group but the outermost.
        {"<!DOCTYPE r [<!ELEMENT r " + repeated("(", 4'096) + "a" + repeated(")*", 4'096) + ">]><r/>", std::nullopt},
        {"<!DOCTYPE r [<!ELEMENT r " + repeated("(", 4'097) + "a" + repeated(")*", 4'097) + ">]><r/>", Particles,
         "<!ELEMENT"},
        {defaults(64, "") + "]><r/>", std::nullopt},
        {defaults(64, "") + "<!ATTLIST r y CDATA #IMPLIED>]><r/>", DeclaredAttributes, "<!ATTLIST r"},
        {"<!DOCTYPE r [<!ATTLIST r x CDATA #FIXED '" + repeated("d", 256) + "'>]><r/>", DeclaredAttributeLength,
         "<!ATTLIST"},
        // A reference counts as the character it stands for, and CR LF as one line end: 1 + 255 and 1 + 257.
        {"<!DOCTYPE r [<!ATTLIST r x CDATA '" + repeated("&lt;", 100) + repeated("&#x41;", 100) + repeated("\r\n", 55) +
             "'>]><r/>",
         std::nullopt},
        {"<!DOCTYPE r [<!ATTLIST r x CDATA '" + repeated("&#65536;", 127) + "&#x10FFFF;\r\n'>]><r/>",
         DeclaredAttributeLength, "<!ATTLIST"},
        // Copied into each start tag of its element, the defaults count against the text's size.
        // Each copy counts 10 names of 2 bytes and 22 of 3, each with 250 and 64: 10,134; 8 MiB hold 827 of them.
        {defaults(32, longValue) + "]><r>" + repeated("<a/>", 827) + "</r>", std::nullopt},
        {defaults(32, longValue) + "]><r>" + repeated("<a/>", 827) + "<a />" + repeated("<a/>", 1'000) + "</r>",
         DefaultCopies, "<a />"},
    };
    for (const auto& c : cases) {
        const std::optional<MarkupFault> fault = findMarkupExcess(c.text);
        ASSERT_EQ(fault.has_value(), c.bound.has_value()) << c.text.substr(0, 200);
        if (fault) {
            EXPECT_EQ(fault->bound, *c.bound) << c.text.substr(0, 200);
            EXPECT_EQ(fault->offset, c.text.find(c.faultyPlace)) << c.text.substr(0, 200);
        }
    }
}

TEST(MarkupGate, TellsApartNamesThatBeginAlike) {
    // A name that the text has just shown in the same place is one only where the text ends it there.
    const struct {
        std::string text;
        std::size_t distinctNames;
        /// Each distinct name of the start tags and the document type counts its bytes and 256.
        std::size_t nameWeight;
        std::size_t attributes;
    } cases[] = {
        {"<r><ab/><abc/><ab/><abc/><ab/><abcd/><ab/><abc/></r>", 4, 10 + 4 * 256, 0},
        {"<r><abcdefgh/><abcdefghi/><abcdefgh/><abcdefghi/><abcdefgh/><abcdefghij/></r>", 4, 28 + 4 * 256, 0},
        // "/" ends a name in a tag, but not in the document type.
        {"<!DOCTYPE r [<!ELEMENT r (a/b)>]><r><a/b/></r>", 2, 5 + 3 * 256, 1},
        {"<?xml version='1.1'?><r><a/><b/><a/><b\xC2\x85"
         "c=''/></r>",
         3, 3 + 3 * 256, 1},
        {"<r><a\xC2/><r/><a\xC2\x85/></r>", 3, 4 + 3 * 256, 0},
    };
    for (const auto& c : cases) {
        const MarkupCounts counts = countMarkup(c.text);
        EXPECT_EQ(counts.distinctElementNames, c.distinctNames) << c.text;
        EXPECT_EQ(counts.elementNameWeight, c.nameWeight) << c.text;
        EXPECT_EQ(counts.attributes, c.attributes) << c.text;
    }
}

TEST(MarkupGate, ReadsATextCutAnywhereWithoutFault) {
    const std::string text = "<!DOCTYPE r [<!ATTLIST r x CDATA '>'>]><r" + namespaceDeclarations(32) +
                             " a='>'><!--c--><![CDATA[<]]><?p?><a p0:x=\"1\"/></r>";
    for (std::size_t size = 0; size <= text.size(); ++size) {
        EXPECT_FALSE(findMarkupExcess(std::string_view(text).substr(0, size)).has_value()) << size;
    }
}

}  // namespace
}  // namespace tavo::util::xml
