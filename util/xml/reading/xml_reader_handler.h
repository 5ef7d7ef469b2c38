#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/util/RefVectorOf.hpp>

#include "util/xml/reading/result_collector.h"
#include "util/xml/reading/transformed_copy.h"
#include "util/xml/reading/xml_encoding_handler.h"
#include "util/xml/reading/xml_parse_state.h"
#include "util/xml/reading/xml_source.h"
#include "util/xml/reading/xpath_matcher.h"

namespace tavo::util::xml {

/// One reading pass: turns the parser's events into slices of the source, and those into results.
///
/// The parser is driven one piece of markup at a time, so that the offset before a step is that of the tag's "<".
/// Below an element where no path can match any more, elements are merely counted.
class XmlReaderHandler final : public xercesc::DefaultHandler {
public:
    /// Receives the events of the state's parser for as long as it lives.
    XmlReaderHandler(XmlParseState& state, XmlSource source, const XmlQuery& query, std::string_view stopPath,
                     TransformationTable& table, std::string* output);
    ~XmlReaderHandler() override;

    /// Drives a parse that has begun, up to the end, the stop path, or the last value that the query wants.
    /// Throws the parser's `xercesc::SAXParseException` at a fatal error, and an XmlReaderHandlerException for
    /// elements nested too deep, a declared entity, too many or too long declared attributes, or too many namespace
    /// declarations that the document type adds as defaults.
    void read();
    std::vector<XmlResultEntry> takeEntries() { return collector_.takeEntries(); }

    void fatalError(const xercesc::SAXParseException& error) override;

    void internalEntityDecl(const XMLCh* name, const XMLCh* value) override;
    void externalEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId) override;
    void unparsedEntityDecl(const XMLCh* name, const XMLCh* publicId, const XMLCh* systemId,
                            const XMLCh* notationName) override;

private:
    /// The attributes of a start tag, those that it writes first, in their order, then the defaults of the document
    /// type.
    struct Attributes {
        const xercesc::RefVectorOf<xercesc::XMLAttr>& list;
        XMLSize_t count;
    };

    /// Takes the element events from the scanner. As the parser's content handler, the reader would receive them
    /// through its SAX layer, which builds the namespace scopes and the attribute lists of every element, also of the
    /// many below an element whose children are skipped.
    class ElementEvents final : public AbstractXmlDocumentHandler {
    public:
        explicit ElementEvents(XmlReaderHandler& handler) : handler_(handler) {}

        void startElement(const xercesc::XMLElementDecl& element, unsigned int uriId, const XMLCh* prefix,
                          const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes, XMLSize_t attributeCount,
                          bool isEmpty, bool isRoot) override;
        void endElement(const xercesc::XMLElementDecl& element, unsigned int uriId, bool isRoot,
                        const XMLCh* prefix) override;

    private:
        XmlReaderHandler& handler_;
    };

    void openElement(const XMLCh* localName, Attributes attributes);
    void closeElement(const XMLCh* localName, const XMLCh* prefix);
    void listen(bool isListening);
    std::size_t offset() const;
    bool skipsChildren() const;
    void enter(const XPathStep& step);
    SharedNamespaces writtenNamespaces(const ElementOffsets& offsets, Attributes attributes) const;
    void captureAttributes(const OpenElement& element, Attributes attributes);
    void capture(std::string_view content, std::string_view rawElement, const OpenElement& element);
    [[noreturn]] void refuseEntity(const XMLCh* name) const;

    XmlParseState& state_;
    ElementEvents elementEvents_{*this};
    XmlSource source_;
    ResultCollector collector_;
    XPathMatcher stopMatcher_;
    std::optional<TransformedCopy> copy_;
    std::size_t stepStart_ = 0;
    std::size_t skippedDepth_ = 0;
    bool stopped_ = false;
};

}  // namespace tavo::util::xml
