/*
 * Checks business identification numbers by pattern first and check digit second, with a separate
 * error id for each step. Both verifiers share the check-digit step, which uses the registry's
 * separate German validator.
 */
#include "rules/values/verifiers/vat_id/w_id_nr_verifiers.h"

#include "rules/base/text/pattern.h"
#include "rules/values/verifiers/vat_id/ust_id_nr_validator_registry.h"

namespace varnekrules_54_0 {
namespace {

bool hatGueltigePruefziffer(std::string_view wert) {
    // Takes the nine digits after "DE" and ignores any suffix: "DE123456789-00001" yields
    // "123456789". Call it only after the pattern has matched, as `substr` throws for a text
    // shorter than two characters.
    return UstIdNrValidatorRegistry::getInstance().getDeutschlandValidator().pruefe(wert.substr(2, 9));
}

}  // namespace

int WIdNrVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form("DE[0-9]{9}");
    if (!form.matches(wert)) {
        return FehlerIds::wirtschaftsIdNrAufbau;
    }
    return hatGueltigePruefziffer(wert) ? FehlerIds::keinFehler : FehlerIds::wirtschaftsIdNrPruefziffer;
}

int WIdNrUVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    // The lookahead refuses the suffix 00000, which the five-digit class alone would accept.
    static const CompiledPattern form("DE[0-9]{9}-(?!00000)[0-9]{5}");
    if (!form.matches(wert)) {
        return FehlerIds::wirtschaftsIdNrUAufbau;
    }
    return hatGueltigePruefziffer(wert) ? FehlerIds::keinFehler : FehlerIds::wirtschaftsIdNrUPruefziffer;
}

}  // namespace varnekrules_54_0
