/*
 * Receives the parser's element events and stores what the schema table assigns to them.
 * openElement pushes a level for the element and, while it reads them, one for each attribute in
 * turn; closeElement evaluates the text and pops the element's level. The read and store methods
 * look at the top of stack_, so they must run while the level in question is still there. Values
 * go to ergebnis_.Daten with indices computed from the whole stack, extra data goes to Textwerte,
 * and attributes or leaf texts without a row go to errors_.
 */
#include "rules/meta/xml/sxml/sxml_nutzdaten_handler.h"

#include <stdexcept>
#include <utility>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/rt_external_identifier.h"
#include "rules/meta/getters.h"
#include "rules/meta/xml/sxml/index_schemes.h"
#include "rules/meta/xml/sxml/schema_path.h"

namespace varnekrules_54_0 {
namespace {

std::string storeMessage(const IIdentifier& identifier, const std::string& value) {
    std::string text = "Fuege Feld '" + identifier.getName() + "' mit Indices [ ";
    // Each index is followed by a blank, so 1 and 3 read "[ 1 3 ]".
    for (const int index : identifier.getIndices()) {
        text += std::to_string(index) + ' ';
    }
    return text + "] und Wert '" + value + "' hinzu.";
}

}  // namespace

SXMLNutzdatenHandler::SXMLNutzdatenHandler(const IMetaDatenartVZApp& metadaten, SchemaAbbildung abbildung,
                                           const XMLReaderErgebnis& ergebnis, UniversalStringTranscoder& transcoder,
                                           ILogger& logger, XMLFehlerListe& fehler)
    : NutzdatenHandler(transcoder, logger),
      metadaten_(metadaten),
      ergebnis_(ergebnis),
      errors_(logger, fehler),
      stack_(abbildung) {}

void SXMLNutzdatenHandler::openElement(const XMLCh* uri, const XMLCh* localName,
                                       const xercesc::Attributes& attributes) {
    beginLeaf();
    // An empty stack means that this is the document's root element, so the test must come before
    // the push.
    if (stack_.levels().empty()) {
        readVersion(attributes);
    }
    stack_.pushElement(toUtf8(uri), toUtf8(localName));
    checkPathLength(stack_.path());
    for (XMLSize_t i = 0; i < attributes.getLength(); ++i) {
        const std::string name = toUtf8(attributes.getLocalName(i));
        stack_.pushAttribute(toUtf8(attributes.getURI(i)), name);
        checkPathLength(stack_.path());
        readAttribute(name, toUtf8(attributes.getValue(i)));
        stack_.pop();
    }
}

void SXMLNutzdatenHandler::closeElement(const XMLCh* localName) {
    // Without an open level there is no top to read and nothing to pop.
    if (stack_.levels().empty()) {
        throw std::runtime_error("SXMLNutzdatenHandler::endElement(): elementStack.empty()");
    }
    if (std::optional<std::string> text = takeLeafText()) {
        readLeaf(localName, std::move(*text));
    }
    stack_.pop();
}

void SXMLNutzdatenHandler::readVersion(const xercesc::Attributes& attributes) {
    const XMLCh* version = attributes.getValue(u"version");
    // Both the attribute and its target are optional; if either is missing, no version is set.
    if (version != nullptr && ergebnis_.SteuerungsInformation != nullptr) {
        ergebnis_.SteuerungsInformation->setVersion(toUtf8(version));
    }
}

void SXMLNutzdatenHandler::readAttribute(const std::string& name, std::string value) {
    const SchemaAbbildungEintrag* row = stack_.top().row;
    if (row == nullptr) {
        reportUndefined(sxml_fehler::attributImSchemaNichtDefiniert, "Das Attribut '" + name + "'");
    } else if (row->abbildungsArt == AbbildungsArt::Feld) {
        storeValue(std::move(value));
    } else if (row->abbildungsArt == AbbildungsArt::Zusatzdaten) {
        storeExtraData(value);
    }
}

void SXMLNutzdatenHandler::readLeaf(const XMLCh* localName, std::string text) {
    const SchemaAbbildungEintrag* row = stack_.top().row;
    if (row == nullptr) {
        reportUndefined(sxml_fehler::elementImSchemaNichtDefiniert, "Das Element '" + toUtf8(localName) + "'");
    } else if (row->isFeld()) {
        storeValue(std::move(text));
    } else if (row->abbildungsArt == AbbildungsArt::Zusatzdaten) {
        storeExtraData(text);
    }
}

void SXMLNutzdatenHandler::storeValue(std::string value) {
    const std::string feldPfad(stack_.top().row->feldPfad);
    const RtExternalIdentifier identifier(feldPfad, computeIndices(feldPfad), noUsb);
    if (logger().isDebugEnabled()) {
        // The message is built first, because the value is moved away below.
        logger().debug(storeMessage(identifier, value));
    }
    ergebnis_.Daten->addWert(identifier, std::move(value));
}

void SXMLNutzdatenHandler::storeExtraData(const std::string& text) {
    if (ergebnis_.Textwerte != nullptr) {
        // try_emplace keeps the first text of a path; a later element or attribute with the same
        // path leaves it unchanged.
        ergebnis_.Textwerte->try_emplace(stack_.path(), text);
    }
}

void SXMLNutzdatenHandler::reportUndefined(const SXMLFehlerInformation& kind, const std::string& subject) {
    errors_.report(kind,
                   subject + " ist im XML-Schema nicht definiert (XPath=" + withoutNamespaces(stack_.path()) + ").");
}

std::vector<int> SXMLNutzdatenHandler::computeIndices(const std::string& feldPfad) {
    // The flag decides the shape of the result: one index for each step of the field path, or just
    // form and repetition. SXMLWriter chooses its scheme by the same flag, so both sides must
    // change together.
    return valueOf(metadaten_, keys::datenart::q47dv) ? computeLevelIndices(feldPfad, stack_, errors_)
                                                      : computeRepetitionIndices(feldPfad, stack_, errors_);
}

}  // namespace varnekrules_54_0
