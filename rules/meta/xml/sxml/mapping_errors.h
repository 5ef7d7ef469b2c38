#pragma once

#include <string>
#include <string_view>

#include "rules/base/logging/logger.h"
#include "rules/meta/xml/xml_reader.h"

namespace varnekrules_54_0 {

/// A kind of mapping error: its code in the error list, and what stands there before the message.
struct SXMLFehlerInformation {
    std::string_view schluessel;
    std::string_view textPrefix;
};

namespace sxml_fehler {

inline constexpr SXMLFehlerInformation attributImSchemaNichtDefiniert{"attributImSchemaNichtDefiniert", ""};
inline constexpr SXMLFehlerInformation elementImSchemaNichtDefiniert{"elementImSchemaNichtDefiniert", ""};

inline constexpr std::string_view indexPrefix = "Fehler bei der Ermittlung der Indices: ";
inline constexpr SXMLFehlerInformation elementWiederholungNichtErlaubt{"elementWiederholungNichtErlaubt", indexPrefix};
inline constexpr SXMLFehlerInformation indexFuerFeldBereitsGesetzt{"indexFuerFeldBereitsGesetzt", indexPrefix};
inline constexpr SXMLFehlerInformation indexFuerKontextBereitsGesetzt{"indexFuerKontextBereitsGesetzt", indexPrefix};
inline constexpr SXMLFehlerInformation indexFuerMZIBereitsGesetzt{"indexFuerMZIBereitsGesetzt", indexPrefix};
inline constexpr SXMLFehlerInformation indexFuerVordruckBereitsGesetzt{"indexFuerVordruckBereitsGesetzt", indexPrefix};
inline constexpr SXMLFehlerInformation nichtAlleIndicesGesetzt{"nichtAlleIndicesGesetzt", indexPrefix};

}  // namespace sxml_fehler

/// Takes the mapping errors of one read, and passes each to the log and to the caller's list.
class MappingErrors {
public:
    MappingErrors(ILogger& logger, XMLFehlerListe& fehler) : logger_(logger), fehler_(fehler) {}

    void report(const SXMLFehlerInformation& kind, const std::string& message) {
        if (logger_.isErrorEnabled()) {
            logger_.error(message);
        }
        fehler_.add(kind.schluessel, std::string(kind.textPrefix) + message);
    }

private:
    ILogger& logger_;
    XMLFehlerListe& fehler_;
};

}  // namespace varnekrules_54_0
