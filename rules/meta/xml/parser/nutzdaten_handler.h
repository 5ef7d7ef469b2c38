#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>

#include "rules/meta/xml/parser/leaf_text.h"
#include "rules/meta/xml/parser/universal_string_transcoder.h"

namespace varnekrules_54_0 {

class ILogger;

/// What the handlers of both XML formats share: it bounds the paths, gathers the text of leaf elements and logs the
/// parser's diagnostics. One object serves one parse.
class NutzdatenHandler : public xercesc::DefaultHandler {
public:
    void startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName,
                      const xercesc::Attributes& attributes) final;
    void endElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* qName) final;
    void characters(const XMLCh* text, XMLSize_t length) final;

    void warning(const xercesc::SAXParseException& exception) final;
    void error(const xercesc::SAXParseException& exception) final;
    /// Ends the parse by throwing `exception`.
    void fatalError(const xercesc::SAXParseException& exception) final;

protected:
    NutzdatenHandler(UniversalStringTranscoder& transcoder, ILogger& logger)
        : transcoder_(transcoder), logger_(logger), text_(transcoder) {}

    virtual void openElement(const XMLCh* uri, const XMLCh* localName, const xercesc::Attributes& attributes) = 0;
    virtual void closeElement(const XMLCh* localName) = 0;

    /// Takes the element that was just opened for a leaf, until the next call of `takeLeafText`.
    void beginLeaf() { inLeaf_ = true; }
    /// The text of the element that is being closed; nothing when another leaf has ended inside it.
    std::optional<std::string> takeLeafText();

    /// Ends the parse when a path has grown too long. To be called after every step that is added.
    void checkPathLength(std::string_view path);
    /// Ends the parse when the distinct paths of a payload of `payloadSize` bytes have together grown to cost
    /// `pathsCost`, beyond `pathsRoom`. To be called after every path that is new.
    void checkPathsCost(std::size_t pathsCost, std::size_t payloadSize);

    std::string toUtf8(const XMLCh* text) { return transcoder_.toUtf8(text); }
    std::string toUtf8(std::u16string_view text) { return transcoder_.toUtf8(text); }
    ILogger& logger() const { return logger_; }

private:
    void refuse(const XMLCh* reason);

    UniversalStringTranscoder& transcoder_;
    ILogger& logger_;
    int depth_ = 0;
    bool inLeaf_ = false;
    LeafText text_;
};

}  // namespace varnekrules_54_0
