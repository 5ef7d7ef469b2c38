/*
 * Holds readXmlDeclaration against the parser: each sample declaration goes once through the
 * function under test and once through a Xerces SAX2 parser, and both must give the same version
 * and encoding, or both none. Named is the common form of the two answers. The expected values are
 * not written down but come from the parser, so a new sample needs only its line in the list. The
 * last test ties the version found to the rules for line ends.
 */
#include "util/xml/reading/xml_declaration.h"

#include <optional>
#include <string>
#include <string_view>

#include <gmock/gmock.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "util/xml/reading/xml_encoding_handler.h"

namespace tavo::util::xml {
namespace {

struct Named {
    std::string version, encoding;
    bool operator==(const Named&) const = default;
};

/// What the parser reads in the declaration of a UTF-8 text, or nullopt where it reads none.
class DeclarationRecorder final : public AbstractXmlDocumentHandler {
public:
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* /*standalone*/,
                 const XMLCh* /*actualEncoding*/) override {
        named = Named{narrow(version), narrow(encoding)};
    }

    // Stays nullopt until the parser calls XMLDecl, which keeps a text without a readable
    // declaration apart from one whose declaration names no encoding.
    std::optional<Named> named;

private:
    static std::string narrow(const XMLCh* text) {
        // A null pointer becomes an empty text, because a string view must not be built from null.
        const std::u16string_view units = text != nullptr ? text : u"";
        // Cuts each UTF-16 unit to a char, which is exact only for ASCII, as versions and encoding
        // names are.
        return {units.begin(), units.end()};
    }
};

/// Stops the parse at its first error, as the reader does.
class Stopping final : public xercesc::DefaultHandler {
public:
    void fatalError(const xercesc::SAXParseException& error) override { throw xercesc::SAXParseException(error); }
};

/// What the parser has read of the declaration when it reaches the root element or an error.
std::optional<Named> namedByParser(std::string_view xml) {
    xercesc::SAX2XMLReaderImpl parser;
    Stopping errors;
    parser.setErrorHandler(&errors);
    DeclarationRecorder recorder;
    parser.installAdvDocHandler(&recorder);
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), u"test");
    // An encoding set on the source takes precedence over the declared one, so the parser reads
    // the bytes as UTF-8 even where a sample names '8bit'.
    source.setEncoding(u"UTF-8");
    try {
        parser.parse(source);
    } catch (const xercesc::SAXParseException&) {
        // What it read before the error stands.
    }
    return recorder.named;
}

std::optional<Named> namedByReading(std::string_view xml) {
    const auto declaration = readXmlDeclaration(xml);
    if (!declaration) {
        return std::nullopt;
    }
    return Named{std::string(declaration->version), std::string(declaration->encoding)};
}

TEST(XmlDeclaration, ReadsTheVersionAndTheEncodingAsTheParserDoes) {
    const char* const declarations[] = {
        "<?xml version='1.1'?>",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<?xml \t\r\n version \n= \r'1.1'\tencoding\t=\t'utf-8' standalone='yes' ?>",
        "<?xml version='1.1' standalone='no'?>",
        "<?xml version='1.1'encoding='UTF-8'?>",
        "<?xml encoding='UTF-8' version='1.1'?>",
        "<?xml version='1.1\"?>",
        "<?xml version='1.1 '?>",
        "<?xml version='2.0'?>",
        "<?xml version='1.10'?>",
        "<?xml version='1.x'?>",
        "<?xml version=' 1.1'?>",
        "<?xml version='1.0' encoding=' UTF-8'?>",
        "<?xml version='1.1' encoding='?>",
        "<?xml version='1.1' encoding=''?>",
        "<?xml version='1.1' encoding='8bit'?>",
        "<?xmlversion='1.1'?>",
        "<?xml\tversion='1.1'?>",
        "<?xml\nversion='1.1'?>",
        "<?xml\u0085version='1.1'?>",
        // Behind the version 1.1, LINE SEPARATOR and CR NEL separate as white space does; NEL alone does not.
        "<?xml version='1.1'\u2028encoding\u2028=\u2028'UTF-8'\u2028?>",
        "<?xml version='1.1'\r\u0085encoding='UTF-8'\r\u0085standalone='yes'?>",
        "<?xml version='1.1'\u2028?>",
        "<?xml version='1.1'\u0085encoding='UTF-8'?>",
        "<?xml version='1.1' encoding='UTF-8'\u0085?>",
        "<?xml version='1.0'\u2028encoding='UTF-8'?>",
        "<?xml version\u2028=\u2028'1.1'?>",
        " <?xml version='1.1'?>",
        "<?xml-model version='1.1'?>",
        "<!--c--><?xml version='1.1'?>",
    };
    for (const char* const declaration : declarations) {
        // The root element completes the document, so that the parser finds no fault but those of
        // the declaration.
        const std::string xml = std::string(declaration) + "<a/>";
        // Two nullopts are equal, so a sample that both sides refuse counts as agreement.
        EXPECT_EQ(namedByReading(xml), namedByParser(xml)) << declaration;
    }
}

TEST(XmlDeclaration, EndsLinesByTheRulesOfTheVersionItNames) {
    EXPECT_EQ(lineEndsOf("<?xml version='1.1' encoding='UTF-8'?><a/>"), LineEnds::Xml11);
    // A declared 1.0 and a missing declaration lead to the same rules.
    EXPECT_EQ(lineEndsOf("<?xml version='1.0'?><a/>"), LineEnds::Xml10);
    EXPECT_EQ(lineEndsOf("<a/>"), LineEnds::Xml10);
}

}  // namespace
}  // namespace tavo::util::xml
