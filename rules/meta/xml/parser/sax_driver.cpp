#include "rules/meta/xml/parser/sax_driver.h"

#include <new>

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>

#include "rules/base/exceptions.h"

namespace varnekrules_54_0 {
namespace {

// The parser adds the attributes that a document type declares to every start tag, so without bounds they would cost
// the square of the text's size.
constexpr int maxDeclaredAttributes = 64;
constexpr std::size_t maxDeclaredAttributeLength = 256;
// The parser keeps a declaration of each distinct element name until the parse ends, some hundreds of bytes, and the
// readers a path for each. A return names some hundred elements, so this bound leaves room for any of them.
constexpr XMLSize_t maxElementNames = 10'000;

}  // namespace

class SaxDriver::Parser final : public xercesc::SAX2XMLReaderImpl {
public:
    Parser() {
        using xercesc::XMLUni;
        // The scanner without XML Schema ignores schema hints, and takes half the time of the default one on a payload.
        setProperty(XMLUni::fgXercesScannerName, const_cast<XMLCh*>(XMLUni::fgDGXMLScanner));
        setFeature(XMLUni::fgSAX2CoreValidation, false);
        setFeature(XMLUni::fgSAX2CoreNameSpaces, true);
        setFeature(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        setFeature(XMLUni::fgXercesLoadExternalDTD, false);
    }

    /// Once Xerces has met XML 1.1, it reads every later text by the rules of that version.
    bool hasMetXml11() const { return hasMetXml11_; }
    /// The distinct element names of all parses so far, each of which the parser keeps a declaration of.
    XMLSize_t namesMet() const { return namesMet_; }
    /// Bounds the names that the next parse may add.
    void beginParse() { namesBeforeParse_ = namesMet_; }

private:
    void XMLDecl(const XMLCh* version, const XMLCh* /*encoding*/, const XMLCh* /*standalone*/,
                 const XMLCh* /*actualEncoding*/) override {
        hasMetXml11_ = std::u16string_view(version) != u"1.0";
    }

    // Nested entities expand without bound. Unlike the SAX handlers, this one call sees declarations of every kind.
    void entityDecl(const xercesc::DTDEntityDecl& /*entity*/, bool /*isParameter*/, bool /*isIgnored*/) override {
        refuse(u"Entity-Deklarationen sind nicht erlaubt.");
    }

    void startIntSubset() override { declaredAttributes_ = 0; }

    // The parser numbers the element names as it first meets them, from 1, and keeps them from one parse to the next.
    void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount, bool isEmpty,
                      bool isRoot) override {
        if (element.getId() > namesMet_) {
            namesMet_ = element.getId();
            if (namesMet_ - namesBeforeParse_ > maxElementNames) {
                refuse(u"Die Nutzdaten enthalten mehr als 10000 verschiedene Elementnamen.");
            }
        }
        SAX2XMLReaderImpl::startElement(element, uriId, prefix, attributes, attributeCount, isEmpty, isRoot);
    }

    void attDef(const xercesc::DTDElementDecl& /*element*/, const xercesc::DTDAttDef& attribute,
                bool /*isIgnored*/) override {
        using xercesc::XMLString;
        const std::size_t length =
            XMLString::stringLen(attribute.getFullName()) + XMLString::stringLen(attribute.getValue());
        if (++declaredAttributes_ > maxDeclaredAttributes || length > maxDeclaredAttributeLength) {
            refuse(u"Der Dokumenttyp deklariert zu viele oder zu lange Attribute.");
        }
    }

    void refuse(const XMLCh* reason) {
        getErrorHandler()->fatalError(xercesc::SAXParseException(reason, nullptr, nullptr, 0, 0));
    }

    int declaredAttributes_ = 0;
    bool hasMetXml11_ = false;
    XMLSize_t namesMet_ = 0;
    XMLSize_t namesBeforeParse_ = 0;
};

SaxDriver::SaxDriver() = default;
SaxDriver::~SaxDriver() = default;

std::optional<std::string> SaxDriver::parse(const MemBufSequenceInputSource& input, NutzdatenHandler& handler) {
    // A parser that has met many names over its parses is renewed, so that it holds no more than one parse adds.
    const bool wouldReadAsXml11 = parser_ && parser_->hasMetXml11() && input.version() == XmlVersion::V1_0;
    if (!parser_ || wouldReadAsXml11 || parser_->namesMet() > maxElementNames) {
        parser_ = std::make_unique<Parser>();
    }
    parser_->beginParse();
    parser_->setContentHandler(&handler);
    parser_->setErrorHandler(&handler);
    // Without a DTD handler the scanner reports no declarations.
    parser_->setDTDHandler(&handler);
    try {
        parser_->parse(input);
        return std::nullopt;
    } catch (const xercesc::XMLException& exception) {
        return transcoder_.toUtf8(exception.getMessage());
    } catch (const xercesc::SAXParseException& exception) {
        return transcoder_.toUtf8(exception.getMessage());
    } catch (const std::bad_alloc&) {
        // Lacking memory says nothing about the payload.
        throw;
    } catch (const xercesc::OutOfMemoryException&) {
        throw std::bad_alloc();
    } catch (const CallerFailure&) {
        // What the caller's logger threw says nothing about the payload either.
        throw;
    } catch (...) {
        return "Unexpected Exception\n";
    }
}

}  // namespace varnekrules_54_0
