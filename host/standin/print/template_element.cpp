/*
 * Reads the XML of a print template into a tree of elements and answers typed questions about it.
 * Xerces reports each start and end tag to `TreeBuilder`, which keeps the open elements on a stack
 * and hands the finished root to `parseTemplate`. Attributes stay as UTF-8 text and become numbers
 * only when they are asked for, so a malformed number shows up at that moment and not while
 * parsing.
 */
#include "host/standin/print/template_element.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/sax2/XMLReaderFactory.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/TransService.hpp>

#include "host/standin/print/print_failure.h"

namespace tavo::standin {
namespace {

/// The tree is walked, and destroyed, by recursion.
constexpr std::size_t maxDepth = 32;

// The transcoder owns its buffer and frees it on return, so the bytes are copied out.
std::string toUtf8(const XMLCh* text) {
    const xercesc::TranscodeToStr utf8(text, "UTF-8");
    return {reinterpret_cast<const char*>(utf8.str()), utf8.length()};
}

// The bottom entry of the stack stands for the document and is never closed, so the root has a
// parent to be added to like any other element.
class TreeBuilder final : public xercesc::DefaultHandler {
public:
    // To be called once, after a parse that did not throw: only then does the document entry hold
    // its root.
    TemplateElement takeRoot() { return std::move(open_.front().children.front()); }

    void startElement(const XMLCh* /*uri*/, const XMLCh* localName, const XMLCh* /*qName*/,
                      const xercesc::Attributes& attributes) override {
        // With the document entry on the stack, the size equals the depth of the new element: 1
        // for the root. Depth 32 is accepted, 33 refused.
        if (open_.size() > maxDepth) {
            throw TemplateError("its elements are nested too deeply");
        }
        TemplateElement& element = open_.emplace_back();
        element.name = toUtf8(localName);
        for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
            element.attributes.setStringVariable(toUtf8(attributes.getLocalName(i)), toUtf8(attributes.getValue(i)));
        }
    }

    void endElement(const XMLCh* /*uri*/, const XMLCh* /*localName*/, const XMLCh* /*qName*/) override {
        // Moved out before the pop destroys its slot; after the pop, the back of the stack is the
        // parent.
        TemplateElement element = std::move(open_.back());
        open_.pop_back();
        open_.back().children.push_back(std::move(element));
    }

    void startDTD(const XMLCh* /*name*/, const XMLCh* /*publicId*/, const XMLCh* /*systemId*/) override {
        throw TemplateError("it has a document type declaration");
    }

    void fatalError(const xercesc::SAXParseException& error) override {
        throw TemplateError("line " + std::to_string(error.getLineNumber()) + ": " + toUtf8(error.getMessage()));
    }

private:
    /// The document, and the elements that have begun and not yet ended.
    std::vector<TemplateElement> open_ = std::vector<TemplateElement>(1);
};

/// "0", "297", "1.5".
std::string shortest(double number) {
    std::array<char, 32> digits{};
    return {digits.begin(), std::to_chars(digits.begin(), digits.end(), number).ptr};
}

}  // namespace

// An absent attribute and an empty one look the same to the callers. The view does not own its
// characters.
std::string_view TemplateElement::text(std::string_view attribute) const {
    const auto found = attributes.getEntries().find(attribute);
    return found == attributes.getEntries().end() ? std::string_view() : found->second;
}

double TemplateElement::number(std::string_view attribute, double whenAbsent) const {
    const std::string_view value = text(attribute);
    return value.empty() ? whenAbsent : parseNumber(value);
}

double TemplateElement::number(std::string_view attribute, double whenAbsent, Bounds bounds) const {
    const double value = number(attribute, whenAbsent);
    // The default is not checked. `PrintTemplate` passes 0 for a font size that is absent, though
    // a written "0" would be refused.
    if (text(attribute).empty() ||
        (value >= bounds.least && value <= bounds.most && !(bounds.aboveLeast && value == bounds.least))) {
        return value;
    }
    // For a width this reads: has breite '0', where it takes more than 0 and at most 210.
    throw TemplateError('<' + name + "> has " + std::string(attribute) + " '" + std::string(text(attribute)) +
                        "', where it takes " + (bounds.aboveLeast ? "more than " : "") + shortest(bounds.least) +
                        (bounds.aboveLeast ? " and at most " : " to ") + shortest(bounds.most));
}

const TemplateElement& TemplateElement::child(std::string_view childName) const {
    const auto found = std::ranges::find(children, childName, &TemplateElement::name);
    if (found == children.end()) {
        throw TemplateError('<' + name + "> lacks <" + std::string(childName) + '>');
    }
    return *found;
}

const TemplateElement& TemplateElement::childWith(std::string_view attribute, std::string_view value) const {
    // An absent attribute reads as empty, so an empty `value` also matches a child without the
    // attribute.
    const auto found = std::ranges::find_if(
        children, [&](const TemplateElement& element) { return element.text(attribute) == value; });
    if (found == children.end()) {
        throw TemplateError('<' + name + "> has nothing with " + std::string(attribute) + " '" + std::string(value) +
                            "'");
    }
    return *found;
}

print2::SimplyTypedMap TemplateElement::variables() const {
    print2::SimplyTypedMap declared;
    // Direct children only; deeper declarations are left out.
    for (const TemplateElement& element : children) {
        if (element.name == "variable" || element.name == "textvariable") {
            declared.setStringVariable(element.text("varname"), element.text("varstringwert"));
        }
    }
    return declared;
}

double parseNumber(std::string_view text) {
    constexpr double limit = 1000;
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be the number: "1,5", " 5" and "+5" fail. "nan" needs a check of its own
    // because it compares false with the limit, while "inf" exceeds it.
    if (error != std::errc() || stop != end || std::isnan(number) || std::abs(number) > limit) {
        throw TemplateError("'" + std::string(text) + "' is no number between -1000 and 1000");
    }
    return number;
}

TemplateElement parseTemplate(std::string_view xml) try {
    // Declared before the reader, so it outlives the reader that points to it.
    TreeBuilder builder;
    const std::unique_ptr<xercesc::SAX2XMLReader> reader(xercesc::XMLReaderFactory::createXMLReader());
    reader->setFeature(xercesc::XMLUni::fgSAX2CoreValidation, false);
    reader->setFeature(xercesc::XMLUni::fgXercesSchema, false);
    reader->setFeature(xercesc::XMLUni::fgXercesLoadExternalDTD, false);
    reader->setFeature(xercesc::XMLUni::fgXercesDisableDefaultEntityResolution, true);
    reader->setContentHandler(&builder);
    // `startDTD` arrives through the lexical handler; without this line a document type
    // declaration would not be refused.
    reader->setLexicalHandler(&builder);
    reader->setErrorHandler(&builder);
    // The source reads the caller's characters in place, so `xml` must stay alive until the parse
    // ends. "template" is just a name for the input.
    reader->parse(xercesc::MemBufInputSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), "template"));
    return builder.takeRoot();
} catch (const xercesc::OutOfMemoryException&) {
    // The Xerces exception does not derive from `std::exception`, so callers that catch standard
    // exceptions would miss it.
    throw std::bad_alloc();
}

}  // namespace tavo::standin
