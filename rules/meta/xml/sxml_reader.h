#pragma once

#include "rules/meta/xml/schema_abbildung.h"
#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

class IMetaDatenartVZApp;

/// Reads standard schema XML, whose elements and attributes an element table maps to fields.
///
/// It keeps nothing of a read and no Xerces object, so it may serve several threads at once and outlive Xerces.
class SXMLReader : public IXMLReader {
public:
    /// Both must outlive the reader; neither is looked at before a read.
    SXMLReader(const IMetaDatenartVZApp& metadaten, SchemaAbbildung abbildung)
        : metadaten_(metadaten), abbildung_(abbildung) {}

    /// Needs `Daten` (else `std::invalid_argument`); fills `SteuerungsInformation` and `Textwerte` where given.
    /// What the table does not know, and indices that conflict, go to `fehler` and to the log.
    void read(std::string_view xml, XmlVersion version, const XMLReaderErgebnis& ergebnis, ILogger& logger,
              XMLFehlerListe& fehler) const override;

private:
    const IMetaDatenartVZApp& metadaten_;
    SchemaAbbildung abbildung_;
};

}  // namespace varnekrules_54_0
