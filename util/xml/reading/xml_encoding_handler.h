#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <xercesc/framework/XMLDocumentHandler.hpp>
#include <xercesc/util/TransService.hpp>

#include "util/xml/reading/xml_declaration.h"

namespace tavo::util::xml {

/// The document declares another encoding than the expected one.
class WrongEncodingException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A receiver of the parser's low-level events that ignores them all.
class AbstractXmlDocumentHandler : public xercesc::XMLDocumentHandler {
public:
    void docCharacters(const XMLCh*, XMLSize_t, bool) override {}
    void docComment(const XMLCh*) override {}
    void docPI(const XMLCh*, const XMLCh*) override {}
    void endDocument() override {}
    void endElement(const xercesc::XMLElementDecl&, unsigned, bool, const XMLCh*) override {}
    void endEntityReference(const xercesc::XMLEntityDecl&) override {}
    void ignorableWhitespace(const XMLCh*, XMLSize_t, bool) override {}
    void resetDocument() override {}
    void startDocument() override {}
    void startElement(const xercesc::XMLElementDecl&, unsigned, const XMLCh*,
                      const xercesc::RefVectorOf<xercesc::XMLAttr>&, XMLSize_t, bool, bool) override {}
    void startEntityReference(const xercesc::XMLEntityDecl&) override {}
    void XMLDecl(const XMLCh*, const XMLCh*, const XMLCh*, const XMLCh*) override {}
};

/// Checks the encoding that the XML declaration names, and notes its version. An empty expectation accepts any.
class XmlEncodingHandler final : public AbstractXmlDocumentHandler {
public:
    XmlEncodingHandler(xercesc::XMLTranscoder& transcoder, std::string_view expectedEncoding)
        : transcoder_(transcoder), expectedEncoding_(expectedEncoding) {}

    /// Throws WrongEncodingException.
    void XMLDecl(const XMLCh* version, const XMLCh* encoding, const XMLCh* standalone,
                 const XMLCh* actualEncoding) override;

    /// Throws WrongEncodingException for a text whose first bytes show UTF-16 or UTF-32, by a byte-order mark or in the
    /// units of a "<", where another encoding is expected.
    void checkFirstBytes(std::string_view text) const;
    /// The message of WrongEncodingException for a declaration that names another encoding than the expected one,
    /// or nullopt. For a text whose bytes stopped the parser before it read its declaration.
    std::optional<std::string> refusalOf(const XmlDeclaration& declaration) const;

    bool isEncodingDeclared() const { return encodingDeclared_; }
    /// Whether the text declares XML 1.1, by whose rules the parser then reads it.
    bool isXml11() const { return xml11_; }
    /// "UTF-8" unless an encoding was both expected and declared.
    const std::string& getDeclaredEncoding() const { return declaredEncoding_; }

private:
    /// As written in the declaration; nullopt for the expected one.
    std::optional<std::string> refusalOfEncoding(std::string_view declared) const;

    xercesc::XMLTranscoder& transcoder_;
    std::string expectedEncoding_;
    std::string declaredEncoding_ = "UTF-8";
    bool encodingDeclared_ = false;
    bool xml11_ = false;
};

}  // namespace tavo::util::xml
