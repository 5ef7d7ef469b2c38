#include "util/xml/reading/xml_reader_handler.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/sax/SAXParseException.hpp>

namespace tavo::util::xml {
namespace {

// Nesting costs the parser quadratic time.
constexpr std::size_t maxDepth = 256;

[[noreturn]] void refuse(const std::string& reason) {
    throw XmlReaderHandlerException("Fehler beim Einlesen der XML-Daten: " + reason);
}

/// The prefix that an attribute binds, if it is a namespace declaration; otherwise null.
const XMLCh* declaredPrefix(const xercesc::XMLAttr& attribute) {
    const std::u16string_view name = attribute.getQName();
    if (name == u"xmlns") {
        return u"";
    }
    return name.starts_with(u"xmlns:") ? attribute.getName() : nullptr;
}

/// The name as the tag writes it, with the prefix that it writes.
std::u16string qualifiedNameOf(const XMLCh* localName, const XMLCh* prefix) {
    std::u16string name;
    if (prefix != nullptr && *prefix != 0) {
        name.append(prefix).push_back(u':');
    }
    return name.append(localName);
}

}  // namespace

XmlReaderHandler::XmlReaderHandler(XmlParseState& state, XmlSource source, const XmlQuery& query,
                                   std::string_view stopPath, TransformationTable& table, std::string* output)
    : state_(state), source_(source), collector_(query) {
    stopMatcher_.add(parseXPath(stopPath));
    if (output != nullptr) {
        copy_.emplace(source_, table, *output);
    }
    for (const OpenElement& element : state_.openElements) {
        enter(element.step);
    }
    listen(true);
}

XmlReaderHandler::~XmlReaderHandler() {
    listen(false);
}

void XmlReaderHandler::read() {
    // A step that throws leaves hasMore false: the parser cannot go on after it.
    while (!stopped_ && std::exchange(state_.hasMore, false)) {
        if (skippedDepth_ == 0) {
            stepStart_ = offset();
        }
        state_.hasMore = state_.reader->parseNext(state_.token);
    }
    if (copy_) {
        copy_->finish();
    }
}

// An empty-element tag has no end tag of its own, so it ends where it begins.
void XmlReaderHandler::ElementEvents::startElement(const xercesc::XMLElementDecl& element, unsigned int /*uriId*/,
                                                   const XMLCh* prefix,
                                                   const xercesc::RefVectorOf<xercesc::XMLAttr>& attributes,
                                                   XMLSize_t attributeCount, bool isEmpty, bool /*isRoot*/) {
    const XMLCh* const localName = element.getElementName()->getLocalPart();
    handler_.openElement(localName, {attributes, attributeCount});
    if (isEmpty) {
        handler_.closeElement(localName, prefix);
    }
}

void XmlReaderHandler::ElementEvents::endElement(const xercesc::XMLElementDecl& element, unsigned int /*uriId*/,
                                                 bool /*isRoot*/, const XMLCh* prefix) {
    handler_.closeElement(element.getElementName()->getLocalPart(), prefix);
}

void XmlReaderHandler::openElement(const XMLCh* localName, Attributes attributes) {
    if (state_.openElements.size() + skippedDepth_ >= maxDepth) {
        refuse("Elemente sind tiefer als " + std::to_string(maxDepth) + " Ebenen verschachtelt");
    }
    if (skipsChildren()) {
        ++skippedDepth_;
        return;
    }
    XPathStep step{.name = state_.toUtf8(localName)};
    step.index = state_.siblings.count(state_.openElements, step.name);
    enter(step);
    const ElementOffsets offsets{.start = stepStart_, .contentStart = offset()};
    state_.openElements.push_back({std::move(step), offsets, writtenNamespaces(offsets, attributes)});

    if (!stopMatcher_.matches().empty()) {
        stopped_ = true;
    } else if (collector_.canMatchBelow()) {
        captureAttributes(state_.openElements.back(), attributes);
    }
}

void XmlReaderHandler::closeElement(const XMLCh* localName, const XMLCh* prefix) {
    if (skippedDepth_ != 0) {
        --skippedDepth_;
        return;
    }
    OpenElement& element = state_.openElements.back();
    ElementOffsets& offsets = element.offsets;
    // An empty-element tag ends in the step in which it began.
    offsets.contentEnd = std::max(stepStart_, offsets.contentStart);
    offsets.end = offset();
    capture(source_.slice(offsets.contentStart, offsets.contentEnd), source_.slice(offsets.start, offsets.end),
            element);

    collector_.leave();
    stopMatcher_.leave();
    if (copy_) {
        copy_->leave(offsets, state_.toUtf8(qualifiedNameOf(localName, prefix).c_str()));
    }
    state_.openElements.pop_back();
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& error) {
    throw xercesc::SAXParseException(error);
}

void XmlReaderHandler::internalEntityDecl(const XMLCh* name, const XMLCh* /*value*/) {
    refuseEntity(name);
}

void XmlReaderHandler::externalEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) {
    refuseEntity(name);
}

void XmlReaderHandler::unparsedEntityDecl(const XMLCh* name, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/,
                                          const XMLCh* /*notationName*/) {
    refuseEntity(name);
}

void XmlReaderHandler::listen(bool isListening) {
    DefaultHandler* const handler = isListening ? this : nullptr;
    state_.reader->setErrorHandler(handler);
    state_.reader->setDeclarationHandler(handler);
    state_.reader->setDTDHandler(handler);
    if (isListening) {
        state_.reader->installAdvDocHandler(&elementEvents_);
    } else {
        state_.reader->removeAdvDocHandler(&elementEvents_);
    }
}

std::size_t XmlReaderHandler::offset() const {
    if (const xercesc::Locator* const locator = state_.locator) {
        return source_.offsetOf(state_.cursor, locator->getLineNumber(), locator->getColumnNumber());
    }
    return source_.offsetOf(state_.reader->getSrcOffset());
}

bool XmlReaderHandler::skipsChildren() const {
    return !collector_.canMatchBelow() && !stopMatcher_.canMatchBelow() && !(copy_ && copy_->canMatchBelow());
}

void XmlReaderHandler::enter(const XPathStep& step) {
    collector_.enter(step);
    stopMatcher_.enter(step);
    if (copy_) {
        copy_->enter(step);
    }
}

// Declarations that are mere defaults of the document type are left out: kept for every element, they would take
// thousands of times the size of the text.
SharedNamespaces XmlReaderHandler::writtenNamespaces(const ElementOffsets& offsets, Attributes attributes) const {
    NamespaceMap namespaces;
    std::string_view tag = source_.slice(offsets.start, offsets.contentStart);
    for (XMLSize_t i = 0; i < attributes.count && nextAttributeValue(tag); ++i) {
        const xercesc::XMLAttr& attribute = *attributes.list.elementAt(i);
        if (const XMLCh* const prefix = declaredPrefix(attribute)) {
            namespaces[state_.toUtf8(prefix)] = state_.toUtf8(attribute.getValue());
        }
    }
    return namespaces.empty() ? nullptr : std::make_shared<const NamespaceMap>(std::move(namespaces));
}

void XmlReaderHandler::captureAttributes(const OpenElement& element, Attributes attributes) {
    std::string_view tag = source_.slice(element.offsets.start, element.offsets.contentStart);
    for (XMLSize_t i = 0; i < attributes.count && !stopped_; ++i) {
        const auto value = nextAttributeValue(tag);
        if (!value) {
            return;  // The remaining ones are defaults of the document type, and have no text to point at.
        }
        collector_.enter({.name = state_.toUtf8(attributes.list.elementAt(i)->getName()), .kind = StepKind::Attribute});
        capture(*value, source_.slice(0, 0), element);
        collector_.leave();
    }
}

void XmlReaderHandler::capture(std::string_view content, std::string_view rawElement, const OpenElement& element) {
    if (collector_.capture(content, rawElement, element.namespaces) && collector_.isSatisfied()) {
        stopped_ = true;
    }
}

// An entity can pull in files, grow without bound, and puts text where the source has none to point at.
void XmlReaderHandler::refuseEntity(const XMLCh* name) const {
    refuse("Die Deklaration der Entitaet \"" + state_.toUtf8(name) + "\" ist nicht zulaessig");
}

}  // namespace tavo::util::xml
