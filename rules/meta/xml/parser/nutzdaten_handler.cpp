#include "rules/meta/xml/parser/nutzdaten_handler.h"

#include "rules/base/logging/logger.h"

namespace varnekrules_54_0 {
namespace {

// Every value carries its whole path, so unbounded nesting would cost the square of the text's size.
constexpr int maxDepth = 256;
constexpr const XMLCh* tooDeep = u"Die Elemente sind tiefer als 256 Ebenen verschachtelt.";

}  // namespace

void NutzdatenHandler::startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* /*qName*/,
                                    const xercesc::Attributes& attributes) {
    if (++depth_ > maxDepth) {
        fatalError(xercesc::SAXParseException(tooDeep, nullptr, nullptr, 0, 0));
    }
    text_.clear();
    openElement(uri, localName, attributes);
}

void NutzdatenHandler::endElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/) {
    closeElement(localName);
    --depth_;
}

void NutzdatenHandler::characters(const XMLCh* text, XMLSize_t length) {
    if (inLeaf_) {
        text_.append(text, length);
    }
}

std::optional<std::string> NutzdatenHandler::takeLeafText() {
    if (!inLeaf_) {
        return std::nullopt;
    }
    inLeaf_ = false;
    return transcoder_.toUtf8(text_);
}

void NutzdatenHandler::warning(const xercesc::SAXParseException& exception) {
    if (logger_.isWarnEnabled()) {
        logger_.warn(toUtf8(exception.getMessage()));
    }
}

void NutzdatenHandler::error(const xercesc::SAXParseException& exception) {
    if (logger_.isErrorEnabled()) {
        logger_.error(toUtf8(exception.getMessage()));
    }
}

void NutzdatenHandler::fatalError(const xercesc::SAXParseException& exception) {
    error(exception);
    throw xercesc::SAXParseException(exception);
}

}  // namespace varnekrules_54_0
