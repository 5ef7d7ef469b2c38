#include "rules/meta/xml/parser/nutzdaten_handler.h"

#include "rules/base/logging/logger.h"
#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {
namespace {

// Every value carries its whole path, so unbounded nesting or names would cost the square of the text's size.
constexpr int maxDepth = 256;
constexpr const XMLCh* tooDeep = u"Die Elemente sind tiefer als 256 Ebenen verschachtelt.";
constexpr std::size_t maxPathLength = 4096;
constexpr const XMLCh* tooLong = u"Der Pfad eines Elements ist laenger als 4096 Zeichen.";
// Each distinct path is kept whole, and with some words besides, so countless elements below one long path would cost
// the square of the text's size, and countless short distinct paths many times their bytes.
constexpr const XMLCh* tooManyPaths =
    u"Die verschiedenen Pfade der Elemente sind zu viele oder zu lang fuer die Groesse der Nutzdaten.";

}  // namespace

void NutzdatenHandler::startElement(const XMLCh* uri, const XMLCh* localName, const XMLCh* /*qName*/,
                                    const xercesc::Attributes& attributes) {
    if (++depth_ > maxDepth) {
        refuse(tooDeep);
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
        text_.append({text, length});
    }
}

std::optional<std::string> NutzdatenHandler::takeLeafText() {
    if (!inLeaf_) {
        return std::nullopt;
    }
    inLeaf_ = false;
    return text_.take();
}

void NutzdatenHandler::checkPathLength(std::string_view path) {
    if (path.size() > maxPathLength) {
        refuse(tooLong);
    }
}

void NutzdatenHandler::checkPathsCost(std::size_t pathsCost, std::size_t payloadSize) {
    if (pathsCost > pathsRoom(payloadSize)) {
        refuse(tooManyPaths);
    }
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

void NutzdatenHandler::refuse(const XMLCh* reason) {
    fatalError(xercesc::SAXParseException(reason, nullptr, nullptr, 0, 0));
}

}  // namespace varnekrules_54_0
