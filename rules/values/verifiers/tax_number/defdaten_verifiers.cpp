/*
 * Checks three field types against the caller's definitions. The two numeric types have their form
 * tested before the definitions are asked; the abbreviation goes to them as it is.
 */
#include "rules/values/verifiers/tax_number/defdaten_verifiers.h"

#include <string>

#include "rules/base/text/strings.h"
#include "rules/values/verifiers/defdaten_steuernummer.h"
#include "rules/values/verifiers/tax_number/steuernummer_verifier.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {

int BundessteuernummerVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerIds::keinFehler;
    }
    constexpr int keinFinanzamt = -1;
    // The order counts: the form is established before the value is handed to the tax number
    // check. A failure of any of the three conditions is reported under the same id.
    const bool gueltig =
        SteuernummerVerifier::hatInterneForm(wert) && wert.starts_with("9116") &&
        SteuernummerVerifier::pruefeSteuernummer(wert, *defdaten, keinFinanzamt) == FehlerIds::keinFehler;
    return gueltig ? FehlerIds::keinFehler : FehlerIds::bundessteuernummerUngueltig;
}

int BundesfinanzamtsnummerVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    if (defdaten == nullptr) {
        return FehlerIds::keinFehler;
    }
    // Four digits are ensured first, so `toInt` gets a plain number.
    if (!istZiffernfolge(wert, 4)) {
        return FehlerIds::finanzamtsnummerAufbau;
    }
    return defdaten->existiertFinanzamt(toInt(wert)) ? FehlerIds::keinFehler : FehlerIds::finanzamtsnummerUnbekannt;
}

int LaenderkuerzelVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    // The null test comes first and keeps the pointer from being dereferenced.
    const bool gueltig = defdaten == nullptr || defdaten->existiertLaenderkuerzel(std::string(wert));
    return gueltig ? FehlerIds::keinFehler : FehlerIds::laenderkuerzelUnbekannt;
}

}  // namespace varnekrules_54_0
