/*
 * Runs one parse of standard schema XML per call. read() checks that there is a place for the
 * values, then hands the text to a SaxDriver, whose events an SXMLNutzdatenHandler turns into
 * results. Input, driver and handler are local to the call, and the handler is given the driver's
 * transcoder, so the driver must be made first.
 */
#include "rules/meta/xml/sxml_reader.h"

#include <stdexcept>

#include "rules/base/exceptions.h"
#include "rules/base/logging/logger.h"
#include "rules/meta/getters.h"
#include "rules/meta/xml/parser/mem_buf_sequence_input_source.h"
#include "rules/meta/xml/parser/sax_driver.h"
#include "rules/meta/xml/sxml/sxml_nutzdaten_handler.h"

namespace varnekrules_54_0 {
namespace {

XMLException parseFailure(const IMetaDatenartVZApp& metadaten, const std::string& reason) {
    const std::string* appVersion = findValue(metadaten, keys::datenart::appVersion);
    return {valueOf(metadaten, keys::datenart::anwendung), appVersion != nullptr ? *appVersion : std::string(),
            valueOf(metadaten, keys::datenart::datenart), "Fehler beim Parsen des S-XMLs: " + reason};
}

}  // namespace

void SXMLReader::read(std::string_view xml, XmlVersion version, const XMLReaderErgebnis& ergebnis, ILogger& logger,
                      XMLFehlerListe& fehler) const {
    if (ergebnis.Daten == nullptr) {
        throw std::invalid_argument("Uebergebene XMLReaderErgebnis#Daten darf nicht NULL sein");
    }
    if (logger.isDebugEnabled()) {
        logger.debug(std::string("Nutzdaten: ").append(xml));
    }
    MemBufSequenceInputSource input(u"dummy", version);
    input.addBuffer(xml);

    SaxDriver driver;
    SXMLNutzdatenHandler handler(metadaten_, abbildung_, ergebnis, driver.transcoder(), logger, fehler);
    // A parser failure comes back as a value and becomes an XMLException here. What the handler
    // stored before the failure is not taken back.
    if (const auto failure = driver.parse(input, handler)) {
        throw parseFailure(metadaten_, *failure);
    }
}

}  // namespace varnekrules_54_0
