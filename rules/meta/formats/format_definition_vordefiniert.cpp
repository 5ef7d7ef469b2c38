#include "rules/meta/formats/format_definition_vordefiniert.h"

#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/meta/formats/format_fehler.h"

namespace varnekrules_54_0 {

FormatDefinitionVordefiniert::FormatDefinitionVordefiniert(int minLaenge, int maxLaenge, std::string_view feldtypName)
    : typ_(std::string(feldtypName)), minLaenge_(minLaenge), maxLaenge_(maxLaenge) {
    set(keys::feld::feldtyp, typ_.getName());
    set(keys::feld::minLaenge, minLaenge);
    set(keys::feld::maxLaenge, maxLaenge);
}

PruefErgebnis FormatDefinitionVordefiniert::pruefe(const FormatPruefKontext& kontext,
                                                   const IMetaDataValidierung& /*meta*/) const {
    const FeldtypPruefergebnis result = typ_.pruefeFeld(kontext);
    if (!result.isVerifierErgebnis()) {
        return static_cast<PruefErgebnis>(result.getPruefErgebnis());
    }
    if (const int fehlerId = result.getFehlerId(); fehlerId != 0) {
        const std::string_view errorKey = requireErrorKey(fehlerId);
        return meldeFormatFehler(errorKey, feldtypFehlerText(errorKey, fehlerId), kontext);
    }
    return typ_.getName() == "EMail" ? pruefeLaenge(kontext) : PruefErgebnis::Gueltig;
}

PruefErgebnis FormatDefinitionVordefiniert::pruefeWert(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    const int fehlerId = typ_.pruefe(wert, defdaten).getFehlerId();
    if (fehlerId == 0) {
        return PruefErgebnis::Gueltig;
    }
    requireErrorKey(fehlerId);
    return PruefErgebnis::Fehler;
}

std::string FormatDefinitionVordefiniert::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                      bool zuAnzeige, IDefdatenSteuernummer* defdaten) const {
    return typ_.konvertiere(wert, darstellung, zuAnzeige, defdaten).wert;
}

std::string_view FormatDefinitionVordefiniert::requireErrorKey(int fehlerId) const {
    const std::string_view errorKey = typ_.getErrorKey(fehlerId);
    if (isNullOrEmpty(errorKey)) {
        throw std::runtime_error("Der vordefinierte Feldtyp '" + typ_.getName() + "' wird nicht unterstuetzt.");
    }
    return errorKey;
}

PruefErgebnis FormatDefinitionVordefiniert::pruefeLaenge(const FormatPruefKontext& kontext) const {
    return pruefeTextLaenge(kontext.getWert(), minLaenge_, maxLaenge_, kontext);
}

}  // namespace varnekrules_54_0
