/*
 * Turns a tree of InstanceNode into XML text by way of a Xerces DOM. serializeTree creates a
 * document, FragmentBuilder hangs the elements and attributes under a fragment of it, and
 * serialize writes that fragment into a memory buffer. The document owns the nodes and lives until
 * the text has been copied out. Xerces must be initialized before the call, and failures other
 * than lack of memory leave as a std::runtime_error with one fixed text.
 */
#include "rules/meta/xml/sxml/tree_serializer.h"

#include <memory>
#include <new>
#include <stdexcept>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufFormatTarget.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>

#include "rules/meta/xml/parser/universal_string_transcoder.h"
#include "rules/meta/xml/sxml/instance_node.h"

namespace varnekrules_54_0 {
namespace {

constexpr const char* failureText = "Unerwarteter Fehler beim Erstellen des XML-Fragments.";

// Xerces DOM objects made by the implementation are given back by release(), not by delete.
struct Release {
    void operator()(auto* object) const { object->release(); }
};

template <typename T>
using DomPtr = std::unique_ptr<T, Release>;

/// Makes the DOM nodes of a tree. They belong to the document.
class FragmentBuilder {
public:
    explicit FragmentBuilder(xercesc::DOMDocument& document) : document_(document) {}

    xercesc::DOMDocumentFragment* build(const InstanceNode& root) {
        xercesc::DOMDocumentFragment* fragment = document_.createDocumentFragment();
        for (const auto& [key, child] : root.children()) {
            appendChildren(appendElement(*fragment, *child), *child);
        }
        return fragment;
    }

private:
    void appendChildren(xercesc::DOMElement& parent, const InstanceNode& node) {
        const InstanceNode* previous = nullptr;
        for (const auto& [key, child] : node.children()) {
            if (child->isGroup()) {
                // A group has no element of its own, so its children go straight to the parent.
                // The nested call starts with no previous instance, so gaps are counted afresh in
                // each group.
                appendChildren(parent, *child);
            } else if (child->isAttribute()) {
                setAttribute(parent, *child);
            } else {
                // Siblings arrive by row number and then by instance, so a gap shows in a
                // comparison with the element before. A new path starts from 0, as if an instance
                // 0 had just been written.
                const bool isRepeated = previous != nullptr && previous->path() == child->path();
                appendInstance(parent, *child, isRepeated ? previous->instance() : 0);
                previous = child.get();
            }
        }
    }

    void appendInstance(xercesc::DOMElement& parent, const InstanceNode& node, int previousInstance) {
        // Instances 1 and 4 of one path get two empty elements between them, and a lone instance 3
        // gets two in front. That way an element's place among its equals matches its instance
        // number.
        for (int missing = previousInstance + 1; missing < node.instance(); ++missing) {
            appendElement(parent, node);
        }
        xercesc::DOMElement& element = appendElement(parent, node);
        if (!node.value().empty()) {
            element.appendChild(document_.createTextNode(transcoder_.fromUtf8(node.value()).c_str()));
        }
        appendChildren(element, node);
    }

    xercesc::DOMElement& appendElement(xercesc::DOMNode& parent, const InstanceNode& node) {
        xercesc::DOMElement* element = document_.createElementNS(transcoder_.fromUtf8(node.namespaceUri()).c_str(),
                                                                 transcoder_.fromUtf8(node.localName()).c_str());
        parent.appendChild(element);
        return *element;
    }

    void setAttribute(xercesc::DOMElement& element, const InstanceNode& node) {
        xercesc::DOMAttr* attribute = document_.createAttributeNS(transcoder_.fromUtf8(node.namespaceUri()).c_str(),
                                                                  transcoder_.fromUtf8(node.localName()).c_str());
        attribute->setValue(transcoder_.fromUtf8(node.value()).c_str());
        element.setAttributeNode(attribute);
    }

    xercesc::DOMDocument& document_;
    UniversalStringTranscoder transcoder_;
};

std::string serialize(xercesc::DOMImplementation& dom, const xercesc::DOMNode* node) {
    const DomPtr<xercesc::DOMLSSerializer> serializer(dom.createLSSerializer());
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMWRTFormatPrettyPrint, true);
    serializer->getDomConfig()->setParameter(xercesc::XMLUni::fgDOMXMLDeclaration, false);

    // Declared before the output that points to it, so that it is destroyed after it.
    xercesc::MemBufFormatTarget target;
    const DomPtr<xercesc::DOMLSOutput> output(dom.createLSOutput());
    output->setEncoding(u"UTF-8");
    output->setByteStream(&target);
    if (!serializer->write(node, output.get())) {
        throw std::runtime_error(failureText);
    }
    return {reinterpret_cast<const char*>(target.getRawBuffer()), target.getLen()};
}

}  // namespace

std::string serializeTree(const InstanceNode& root) {
    try {
        xercesc::DOMImplementation& dom = *xercesc::DOMImplementationRegistry::getDOMImplementation(u"LS");
        const DomPtr<xercesc::DOMDocument> document(dom.createDocument());
        return serialize(dom, FragmentBuilder(*document).build(root));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const xercesc::OutOfMemoryException&) {
        // OutOfMemoryException is not a std::bad_alloc; the translation lets callers meet lack of
        // memory as one type.
        throw std::bad_alloc();
    } catch (...) {
        throw std::runtime_error(failureText);
    }
}

}  // namespace varnekrules_54_0
