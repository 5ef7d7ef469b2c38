/*
 * Checks VAT ids in two steps: first the form and length, each failure with its own error id, then
 * the rules of the country through the registry. Both verifiers end in `bestehtLandespruefung`,
 * one with the code cut from the value, the other with a fixed "DE".
 */
#include "rules/values/verifiers/vat_id/ust_id_nr_verifiers.h"

#include "rules/base/text/pattern.h"
#include "rules/base/text/utf8.h"
#include "rules/values/verifiers/vat_id/ust_id_nr_validator_registry.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

bool bestehtLandespruefung(std::string_view land, std::string_view nummer) {
    // The general pattern lets "+" and "*" through for every country, so they are refused here for
    // all but "NL".
    if (land != "NL" && nummer.find_first_of("+*") != std::string_view::npos) {
        return false;
    }
    const IUstIdNrValidator* validator = UstIdNrValidatorRegistry::getInstance().getValidator(land);
    // A code without a validator fails like a wrong number.
    return validator != nullptr && validator->pruefe(nummer);
}

}  // namespace

int UStIdNrVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form("[A-Z]{2}[a-zA-Z0-9+*]*");
    if (!form.matches(wert)) {
        return FehlerIds::ustIdNrAufbau;
    }
    // The pattern has already demanded two letters, so neither `substr` can start past the end.
    const std::string_view land = wert.substr(0, 2);
    const std::string_view nummer = wert.substr(2);
    // This comes before the general limits, so "DE1234" gets the German length error and not the
    // one for short numbers.
    if (land == "DE" && nummer.size() != 9) {
        return FehlerIds::ustIdNrLaengeDeutschland;
    }
    if (nummer.size() < 5) {
        return FehlerIds::ustIdNrZuKurz;
    }
    if (nummer.size() > 12) {
        return FehlerIds::ustIdNrZuLang;
    }
    return bestehtLandespruefung(land, nummer) ? FehlerIds::keinFehler : FehlerIds::ustIdNrUngueltig;
}

int DeutscheUStIdNrVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // Length goes first: "12345678" is a length error, while "12345678A" and "012345678" are
    // errors of form.
    if (utf8Length(wert) != 9) {
        return FehlerIds::deutscheUstIdNrLaenge;
    }
    if (!istZiffernfolge(wert, 9) || wert.starts_with('0')) {
        return FehlerIds::deutscheUstIdNrAufbau;
    }
    return bestehtLandespruefung("DE", wert) ? FehlerIds::keinFehler : FehlerIds::deutscheUstIdNrPruefziffer;
}

}  // namespace varnekrules_54_0
