#include "rules/meta/xml/parser/sax_driver.h"

#include <xercesc/parsers/SAX2XMLReaderImpl.hpp>
#include <xercesc/util/XMLUni.hpp>

namespace varnekrules_54_0 {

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

private:
    void XMLDecl(const XMLCh* version, const XMLCh* /*encoding*/, const XMLCh* /*standalone*/,
                 const XMLCh* /*actualEncoding*/) override {
        hasMetXml11_ = std::u16string_view(version) != u"1.0";
    }

    // Nested entities expand without bound. Unlike the SAX handlers, this one call sees declarations of every kind.
    void entityDecl(const xercesc::DTDEntityDecl& /*entity*/, bool /*isParameter*/, bool /*isIgnored*/) override {
        getErrorHandler()->fatalError(
            xercesc::SAXParseException(u"Entity-Deklarationen sind nicht erlaubt.", nullptr, nullptr, 0, 0));
    }

    bool hasMetXml11_ = false;
};

SaxDriver::SaxDriver() = default;
SaxDriver::~SaxDriver() = default;

std::optional<std::string> SaxDriver::parse(const xercesc::InputSource& input, NutzdatenHandler& handler) {
    if (!parser_ || parser_->hasMetXml11()) {
        parser_ = std::make_unique<Parser>();
    }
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
    } catch (...) {
        return "Unexpected Exception\n";
    }
}

}  // namespace varnekrules_54_0
