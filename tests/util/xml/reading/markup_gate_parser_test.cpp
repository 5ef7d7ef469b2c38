/*
 * Makes 4,000 pseudo-random XML documents, reads each with Xerces and with the gate, and compares
 * the two sets of counts. DocumentMaker turns a seed into a text. CountingParser hangs itself and
 * its nested declaration handler on a SAX2 reader, gathers figures during parse() and joins them
 * in counts(), which therefore has to be called afterwards. Where the parser accepts a text, the
 * counts must agree and the gate must refuse exactly what passes a bound; where it stops early,
 * its partial figures are a lower limit for the gate's.
 */
#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "util/xml/reading/markup_gate.h"
#include "util/xml/reading/xml_encoding_handler.h"
#include "util/xml/reading/xml_source.h"

// The gate's counts of generated documents against what the parser itself reports of the same text.

namespace tavo::util::xml {
namespace {

// Counts UTF-16 units, not bytes or characters: the default made of U+00FC, U+20AC and U+1F600 has
// length 4, the last taking two units. Null, as for an attribute declared without a default, gives
// 0.
std::size_t lengthOf(const XMLCh* text) {
    return text == nullptr ? 0 : xercesc::XMLString::stringLen(text);
}

bool declaresNamespace(std::u16string_view name) {
    return name == u"xmlns" || name.starts_with(u"xmlns:");
}

/// The parser, as the reader sets it up, counting as it reads.
class CountingParser final : public AbstractXmlDocumentHandler {
public:
    CountingParser() {
        using xercesc::XMLUni;
        reader_.setFeature(XMLUni::fgXercesSchema, false);
        reader_.setFeature(XMLUni::fgSAX2CoreValidation, false);
        reader_.setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        reader_.setFeature(XMLUni::fgSAX2CoreNameSpacePrefixes, true);
        // The external identifiers of the generated document types are there to be skipped as
        // text; the parser must not go looking for such files.
        reader_.setFeature(XMLUni::fgXercesLoadExternalDTD, false);
        reader_.setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        reader_.setErrorHandler(&declarations_);
        reader_.setDeclarationHandler(&declarations_);
        reader_.installAdvDocHandler(this);
    }
    // The reader keeps raw pointers to this object and to declarations_, so a copy would report to
    // the wrong object.
    CountingParser(const CountingParser&) = delete;
    CountingParser& operator=(const CountingParser&) = delete;
    ~CountingParser() override { reader_.removeAdvDocHandler(this); }

    /// Whether the parser read the whole text without error; the counts hold for what it read.
    bool parse(std::string_view text) {
        // The source refers to the bytes of the text without owning them, and the parse is over
        // before this function returns.
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(text.data()), text.size(), u"generated");
        // Nothing is reset here, neither before a parse nor after a failed one: the partial counts
        // are what the test compares, and a second text would add to the first. One object serves
        // one text.
        try {
            reader_.parse(source);
            return true;
        } catch (const xercesc::SAXException&) {
            return false;
        } catch (const xercesc::XMLException&) {
            return false;
        }
    }

    // Returns a reference into this object. The weight of the element names is not filled in, so
    // the test leaves it out of the comparison.
    const MarkupCounts& counts() {
        counts_.distinctElementNames = names_.size();
        counts_.elementDeclarations = declarations_.elements;
        counts_.particles = declarations_.particles;
        counts_.declaredAttributes = declarations_.attributes;
        counts_.longestDeclaredAttribute = declarations_.longestAttribute;
        return counts_;
    }

private:
    struct Declarations final : xercesc::DefaultHandler {
        void elementDecl(const XMLCh* /*name*/, const XMLCh* model) override {
            ++elements;
            // The parser writes the model back with its names between the punctuation.
            bool inName = false;
            std::size_t depth = 0;
            for (const char16_t c : std::u16string_view(model)) {
                const bool isNameChar = std::u16string_view(u"()|,?*+ ").find(c) == std::u16string_view::npos;
                const bool isOperator = std::u16string_view(u"?*+").find(c) != std::u16string_view::npos;
                // Counts a name at its first character, and an operator if a group is still open
                // around it. "(a,(b|d)?,p:c*)+" gives 6: four names, the "?" and the "*"; the last
                // "+" stands at depth 0. "#PCDATA" counts as a name.
                particles += (isNameChar && !inName) || (isOperator && depth != 0) ? 1 : 0;
                inName = isNameChar;
                depth += c == u'(' ? 1 : 0;
                depth -= c == u')' ? 1 : 0;
            }
            // These keywords have no parentheses and the loop took them for one name, so that one
            // is taken back.
            if (std::u16string_view(model) == u"EMPTY" || std::u16string_view(model) == u"ANY") {
                --particles;
            }
        }
        void attributeDecl(const XMLCh* /*element*/, const XMLCh* name, const XMLCh* /*type*/, const XMLCh* /*mode*/,
                           const XMLCh* value) override {
            ++attributes;
            // A maximum over the declarations, not a sum: x with the default "v]>" gives 1 + 3 =
            // 4.
            longestAttribute = std::max(longestAttribute, lengthOf(name) + lengthOf(value));
        }
        // The exception unwinds through the reader to parse(). Errors that are not fatal go to the
        // inherited handler, which ignores them, and the parse continues.
        void fatalError(const xercesc::SAXParseException& error) override { throw error; }

        std::size_t elements = 0;
        std::size_t particles = 0;
        std::size_t attributes = 0;
        std::size_t longestAttribute = 0;
    };

    void startElement(const xercesc::XMLElementDecl& element, unsigned int /*uriId*/, const XMLCh* /*prefix*/,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool /*isRoot*/) override {
        ++counts_.startTags;
        // The full name keeps its prefix, so "p:c" and "c" would be two names; the set drops
        // repeats.
        names_.insert(element.getFullName());
        std::size_t written = 0;
        std::size_t prefixed = 0;
        std::size_t declarations = 0;
        // The list holds the defaults of the document type next to the written attributes;
        // getSpecified() tells them apart.
        for (XMLSize_t i = 0; i < attributeCount; ++i) {
            const xercesc::XMLAttr& attribute = *attributes.elementAt(i);
            const std::u16string_view name = attribute.getQName();
            // A defaulted declaration comes into scope like a written one, so this line stands
            // before the distinction.
            declarations += declaresNamespace(name) ? 1 : 0;
            if (attribute.getSpecified()) {
                ++written;
                prefixed += !declaresNamespace(name) && name.find(u':') != std::u16string_view::npos ? 1 : 0;
            } else {
                // Summed over the whole text, because each start tag receives its own copy: x with
                // "v]>" adds 1 + 3 + defaultCopyCost every time its element opens without writing
                // it.
                counts_.defaultCopies += name.size() + lengthOf(attribute.getValue()) + defaultCopyCost;
            }
        }
        counts_.attributes = std::max(counts_.attributes, written);
        counts_.prefixedAttributes = std::max(counts_.prefixedAttributes, prefixed);
        // The declarations of a tag are in scope for the tag itself, so they count even if the
        // element is empty.
        counts_.namespacesInScope = std::max(counts_.namespacesInScope, inScope_ + declarations);
        // The parser reports no end for an empty element; an entry pushed for one would be popped
        // by the wrong element.
        if (!isEmpty) {
            inScope_ += declarations;
            open_.push_back(declarations);
        }
    }

    void endElement(const xercesc::XMLElementDecl& /*element*/, unsigned int /*uriId*/, bool /*isRoot*/,
                    const XMLCh* /*prefix*/) override {
        inScope_ -= open_.back();
        open_.pop_back();
    }

    xercesc::SAX2XMLReaderImpl reader_;
    Declarations declarations_;
    MarkupCounts counts_;
    std::set<std::u16string> names_;
    // One entry for each open element, with the declarations it brought; inScope_ is their sum. A
    // child with 1 below a root with 2 raises it to 3, and its end brings it back to 2.
    std::vector<std::size_t> open_;
    std::size_t inScope_ = 0;
};

/// Whether counts like these go beyond a bound of those that small documents can reach.
bool goesBeyondABound(const MarkupCounts& counts) {
    // Reaching a bound is allowed, passing it is not. If the pieces ever grow enough to pass a
    // bound that is missing here, the comparison of refusals fails.
    return counts.namespacesInScope > maxNamespacesInScope || counts.prefixedAttributes > maxPrefixedAttributes ||
           counts.attributes > maxAttributes || counts.declaredAttributes > maxDeclaredAttributes ||
           counts.longestDeclaredAttribute > maxDeclaredAttributeLength;
}

// What the documents are made of. A blank in a piece stands for the document's separator.
constexpr std::string_view versions[] = {"", "<?xml version='1.0'?>", "<?xml version=\"1.1\" encoding='UTF-8'?>",
                                         "<?xml version='1.1'?>"};
// The last three hold NEL or LINE SEPARATOR, white space in XML 1.1 alone. With the other versions
// they make the root's tag malformed, which supplies texts for the branch of failed parses.
constexpr std::string_view separators[] = {" ",     "\t",       "\n",           "\r\n",      "\r",
                                           " \t\n", "\xC2\x85", "\xE2\x80\xA8", "\r\xC2\x85"};
constexpr std::string_view elementNames[] = {"a", "b", "p:c", "\u00C4\u20AC", "d\u00B7e", "q:\u00E9", "r"};
// These go between single quotes, so none may hold one, nor a bare "<". A ">" is allowed there and
// must not end the tag.
constexpr std::string_view values[] = {"", "v", ">", "/>", "&lt;&amp;", "\u00FC\u00DF", "]]>"};
/// Values that hold a quote of the other kind.
constexpr std::string_view quotedValues[] = {"'a\"b'", "\"a'b\"", "'<'", "\"x\u2028y\""};
// The tags inside comments, CDATA sections and processing instructions are mere text to the parser
// and must not count.
constexpr std::string_view contents[] = {
    "t",
    "a &gt; b",
    "<!-- <a xmlns:z='u'> ]]> -->",
    "<![CDATA[<a xmlns:z='u' p:x='1'> ] > ]]>",
    "<?pi <a xmlns:z='u'> ?>",
    "\u00C2\u0085",
    "\r\n",
};
// Pieces are drawn with repetition. A declaration that comes twice breaks validity at most, not
// well-formedness, so the text still parses. Several hold "]>" where it does not end the subset.
constexpr std::string_view subsetPieces[] = {
    "<!ELEMENT a ANY>",
    "<!ELEMENT b (#PCDATA|a|p:c)*>",
    "<!ELEMENT r (a,(b|d\u00B7e)?,p:c*)+>",
    "<!ELEMENT d\u00B7e ((a?)*|((b+),(r)*))>",
    "<!ATTLIST a x CDATA 'v]>' y CDATA #IMPLIED>",
    "<!ATTLIST b xmlns:d CDATA \"urn:d\" z (u|v) 'u'>",
    "<!ATTLIST r xmlns:e CDATA #FIXED 'urn:e' w CDATA #REQUIRED>",
    "<!ATTLIST p:c k NOTATION (n) #IMPLIED>",
    "<!ATTLIST d\u00B7e \u00E4 CDATA '\u00FC\u20AC\U0001F600'>",
    "<!NOTATION n SYSTEM 'n]>'>",
    "<!-- ]> -->",
    "<?pi ]>?>",
};
constexpr std::string_view externalIds[] = {"", " SYSTEM 'a[>.dtd'", " PUBLIC '-//x' \"b]>.dtd\""};

/// One document of many, made from the pieces above by the choices of a seed.
class DocumentMaker {
public:
    // A seed gives the same document again in the same build. The standard leaves the algorithm of
    // the distribution open, so another library may make others; hence the failure messages show
    // the text.
    explicit DocumentMaker(unsigned seed) : random_(seed) {}

    std::string make() {
        // Drawn first, since spaced() uses it for the rest of the document.
        separator_ = pick(separators);
        std::string text = chance(4) ? "\xEF\xBB\xBF" : "";
        // Not passed through spaced(): XML 1.1 forbids its additional line ends within the XML
        // declaration itself.
        text += pick(versions);
        if (chance(3)) {
            text += spaced("<!DOCTYPE r") + std::string(pick(externalIds));
            if (chance(2)) {
                text += spaced(" [");
                // Runs down to 0 inclusive, so a subset holds one to five pieces.
                for (int n = below(5); n >= 0; --n) {
                    text += spaced(pick(subsetPieces));
                }
                text += "]";
            }
            text += ">";
        }
        // The root binds p and q, so these prefixes are known in all elements below it.
        text += element("r", 0, " xmlns:p='urn:p' xmlns:q='urn:q'");
        return text;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    bool chance(int oneIn) { return below(oneIn) == 0; }
    template <std::size_t N>
    std::string_view pick(const std::string_view (&choices)[N]) {
        return choices[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

    std::string spaced(std::string_view piece) const {
        std::string text;
        for (const char c : piece) {
            text += c == ' ' ? std::string(separator_) : std::string(1, c);
        }
        return text;
    }

    /// Many attributes of one kind, near a bound: plain ones, prefixed ones, or namespace declarations.
    std::string heavyAttributes() {
        const int kind = below(3);
        // Gives 250 to 261 plain attributes, or 12 to 35 of the other kinds, to fall on both sides
        // of 256 and 32. On the root, 31 declarations are enough: with p and q they make 33.
        const int count = kind == 0 ? 250 + below(12) : 12 + below(24);
        std::string text;
        for (int n = 0; n < count; ++n) {
            const std::string number = std::to_string(n);
            text += kind == 0   ? " h" + number + "=''"
                    : kind == 1 ? " p:h" + number + "='1'"
                                : " xmlns:h" + number + "='u'";
        }
        return text;
    }

    std::string attributes() {
        std::string text;
        // Each name is written at most once, and the heavy ones begin with "h" after any prefix,
        // so no tag repeats an attribute, which would be malformed.
        const std::string_view names[] = {" x", " q:y", " xmlns:s", " xmlns", " xml:lang", " p:z"};
        for (const std::string_view name : names) {
            if (chance(3)) {
                text += std::string(name) + (chance(2) ? " = " : "=") +
                        (chance(4) ? std::string(pick(quotedValues)) : "'" + std::string(pick(values)) + "'");
            }
        }
        return chance(8) ? text + heavyAttributes() : text;
    }

    std::string element(std::string_view name, int depth, std::string_view declarations = "") {
        std::string tag = "<" + std::string(name) + spaced(std::string(declarations) + attributes());
        // Ends the recursion: elements at depth 4 are always empty tags. With at most three
        // children each, a document has no more than 1 + 3 + 9 + 27 + 81 = 121 elements.
        if (depth > 3 || chance(4)) {
            return tag + spaced(chance(2) ? " />" : "/>");
        }
        tag += spaced(chance(3) ? " >" : ">");
        for (int n = below(4); n > 0; --n) {
            // Children ignore the declared content models, which is harmless because validation is
            // off.
            tag += chance(2) ? element(pick(elementNames), depth + 1) : std::string(pick(contents));
        }
        return tag + "</" + std::string(name) + spaced(chance(3) ? " >" : ">");
    }

    std::mt19937 random_;
    std::string_view separator_;
};

TEST(MarkupGate, CountsAsTheParserReads) {
    std::size_t wellFormed = 0;
    std::size_t refused = 0;
    for (unsigned seed = 0; seed < 4'000; ++seed) {
        const std::string text = DocumentMaker(seed).make();
        CountingParser parser;
        const bool parsed = parser.parse(text);
        const MarkupCounts& expected = parser.counts();
        // The parser deals with a byte order mark itself; the gate is given the text behind it.
        const std::string_view gateText = XmlSource(text).withoutByteOrderMark();
        const MarkupCounts counts = countMarkup(gateText);
        const bool refuses = findMarkupExcess(gateText).has_value();
        if (parsed) {
            ++wellFormed;
            refused += refuses ? 1 : 0;
            MarkupCounts comparable = counts;
            comparable.elementNameWeight = 0;
            // The gate counts a default wherever the document type gives it, even where the tag writes it itself.
            EXPECT_GE(comparable.defaultCopies, expected.defaultCopies) << seed << ": " << text;
            // With the lower limit checked above, this levels the field so that the equality below
            // tests the others.
            comparable.defaultCopies = expected.defaultCopies;
            EXPECT_EQ(comparable, expected) << seed << ": " << text;
            // Holds in both directions: a refusal without a bound passed fails as well.
            EXPECT_EQ(refuses, goesBeyondABound(expected)) << seed << ": " << text;
        } else {
            // What the parser read before it stopped, the gate has counted as well.
            EXPECT_GE(counts.startTags, expected.startTags) << seed << ": " << text;
            EXPECT_GE(counts.namespacesInScope, expected.namespacesInScope) << seed << ": " << text;
            EXPECT_GE(counts.attributes, expected.attributes) << seed << ": " << text;
            EXPECT_GE(counts.prefixedAttributes, expected.prefixedAttributes) << seed << ": " << text;
            // The gate may refuse more here, as the parser can stop before the tag at fault; it
            // must not refuse less.
            EXPECT_TRUE(refuses || !goesBeyondABound(expected)) << seed << ": " << text;
        }
    }
    // The documents reach both sides of the bounds, and most of them are well-formed.
    EXPECT_GT(wellFormed, 1'500U);
    EXPECT_GT(refused, 100U);
    // Only well-formed texts count as refused, so more than 500 well-formed ones have to pass the
    // gate.
    EXPECT_LT(refused, wellFormed - 500);
}

}  // namespace
}  // namespace tavo::util::xml
