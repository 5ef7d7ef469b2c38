/*
 * Checks and converts values of a predefined field type through the verifier found by the type's
 * name. The constructor looks the type up once, and the error key and display-form flag stored
 * there later steer conversion and error reporting. A field value in display form is brought to
 * internal form first and checked only then.
 */
#include "rules/meta/formats/vordefinierter_typ.h"

#include <stdexcept>
#include <utility>

#include "rules/base/text/strings.h"
#include "rules/meta/darstellungs_optionen.h"
#include "rules/meta/formats/format_fehler.h"
#include "rules/values/verifiers/verifier_factory.h"

namespace varnekrules_54_0 {

// An unknown name is accepted: the key stays empty and the flag false, so isConverted answers
// false for it.
VordefinierterTyp::VordefinierterTyp(std::string name) : name_(std::move(name)) {
    if (const Feldtyp* feldtyp = findFeldtyp(name_)) {
        errorKey_ = feldtyp->errorKey;
        hasDisplayForm_ = feldtyp->hasDisplayForm;
    }
}

FeldtypPruefergebnis VordefinierterTyp::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    return FeldtypPruefergebnis::fromVerifier(verifierForFeldtyp(name_).pruefe(wert, defdaten));
}

FeldtypPruefergebnis VordefinierterTyp::pruefeFeld(const FormatPruefKontext& kontext) const {
    if (!isConverted(kontext.getDarstellung())) {
        return pruefe(kontext.getWert(), kontext.getDefdaten());
    }
    const KonvertierErgebnis intern =
        verifierForFeldtyp(name_).konvertiereZuIntern(kontext.getWert(), kontext.getDefdaten());
    // A message means that the conversion failed, so intern.wert is not checked and the reported
    // verdict becomes the result.
    if (!isNullOrEmpty(intern.meldung)) {
        const PruefErgebnis verdict = meldeFormatFehler(errorKey_, intern.meldung, kontext);
        return FeldtypPruefergebnis::fromFormatCheck(static_cast<int>(verdict));
    }
    return pruefe(intern.wert, kontext.getDefdaten());
}

std::string_view VordefinierterTyp::getErrorKey(int fehlerId) const {
    // Tested before the empty key, so this id gets its answer even for an unknown type.
    if (fehlerId == IFeldtypVordefiniertFehlerIds::idNrTestnummer) {
        return error_key::testIDNummer;
    }
    if (errorKey_.empty()) {
        throw std::runtime_error("FeldtypName nicht unterstuetzt!");
    }
    return errorKey_;
}

KonvertierErgebnis VordefinierterTyp::konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung,
                                                  bool zuAnzeige, IDefdatenSteuernummer* defdaten) const {
    // Comes before the isConverted test, so an empty value yields this message even for types
    // without a display form.
    if (wert.empty()) {
        return {{}, "Wert mit der Laenge 0 wird nicht konvertiert."};
    }
    if (!isConverted(darstellung)) {
        return {std::string(wert), {}};
    }
    const IFeldtypVordefiniert& verifier = verifierForFeldtyp(name_);
    return zuAnzeige ? verifier.konvertiereZuAnzeige(wert, defdaten) : verifier.konvertiereZuIntern(wert, defdaten);
}

bool VordefinierterTyp::isConverted(const DarstellungsOptionen& darstellung) const {
    return hasDisplayForm_ && darstellung.isKonvertiereSteuernummer();
}

}  // namespace varnekrules_54_0
