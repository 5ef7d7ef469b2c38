#pragma once

#include <string>
#include <vector>

#include "rules/meta/xml/parser/nutzdaten_handler.h"
#include "rules/meta/xml/sxml/element_stack.h"
#include "rules/meta/xml/sxml/mapping_errors.h"
#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

class IMetaDatenartVZApp;

/// Turns the parser's events for one text of standard schema XML into values, extra data and mapping errors.
class SXMLNutzdatenHandler final : public NutzdatenHandler {
public:
    /// Borrows all its arguments. `ergebnis` must hold `Daten`.
    SXMLNutzdatenHandler(const IMetaDatenartVZApp& metadaten, SchemaAbbildung abbildung,
                         const XMLReaderErgebnis& ergebnis, UniversalStringTranscoder& transcoder, ILogger& logger,
                         XMLFehlerListe& fehler);

private:
    void openElement(const XMLCh* uri, const XMLCh* localName, const xercesc::Attributes& attributes) override;
    void closeElement(const XMLCh* localName) override;

    void readVersion(const xercesc::Attributes& attributes);

    // These deal with the innermost level of the stack.
    void readAttribute(const std::string& name, std::string value);
    void readLeaf(const XMLCh* localName, std::string text);
    void storeValue(std::string value);
    void storeExtraData(const std::string& text);
    void reportUndefined(const SXMLFehlerInformation& kind, const std::string& subject);
    std::vector<int> computeIndices(const std::string& feldPfad);

    const IMetaDatenartVZApp& metadaten_;
    const XMLReaderErgebnis& ergebnis_;
    MappingErrors errors_;
    ElementStack stack_;
};

}  // namespace varnekrules_54_0
