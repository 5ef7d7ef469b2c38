/*
 * Checks IBANs in stages, from the general form through the country's pattern to the check digits,
 * and returns the error of the first stage that fails. The two verifiers differ in their tables
 * and in how they treat a country without a pattern.
 */
#include "rules/values/verifiers/bank/iban_verifiers.h"

#include <string>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/values/verifiers/bank/iban_laender.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

/// The country code and the check digits.
constexpr std::size_t kopfLaenge = 4;

// A German IBAN whose last ten digits, the second group of the DE pattern, are all zero is refused
// even though it matches the pattern.
bool hatLandesformat(std::string_view iban, std::string_view muster) {
    const bool deutschesNullkonto = iban.starts_with("DE") && iban.ends_with("0000000000");
    return getCachedPattern(muster).matches(iban) && !deutschesNullkonto;
}

}  // namespace

int IBANVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form("[a-zA-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!form.matches(wert)) {
        return FehlerIds::ibanAufbau;
    }
    // The form lets lower-case letters through but the table does not, so "de" ends with
    // `ibanLaendercode`.
    const auto muster = ibanMuster(wert.substr(0, 2));
    if (!muster) {
        return FehlerIds::ibanLaendercode;
    }
    if (!hatLandesformat(wert, *muster)) {
        return FehlerIds::ibanLandesformat;
    }
    return ibanChecksumValid(wert, kopfLaenge) ? FehlerIds::keinFehler : FehlerIds::ibanPruefziffer;
}

int IBANinternationalVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form("[A-Z]{2}[0-9]{2}[0-9a-zA-Z]{1,30}");
    if (!form.matches(wert)) {
        return FehlerIds::ibanInternationalAufbau;
    }
    const auto muster = ibanInternationalMuster(wert.substr(0, 2));
    if (muster && !hatLandesformat(wert, *muster)) {
        return FehlerIds::ibanInternationalLandesformat;
    }
    return ibanChecksumValid(wert, kopfLaenge) ? FehlerIds::keinFehler : FehlerIds::ibanInternationalPruefziffer;
}

bool ibanChecksumValid(std::string_view wert, std::size_t start) {
    // `substr` would throw for a start beyond the end.
    if (start > wert.size()) {
        return false;
    }
    // With `start` 4, "DE12345" becomes "345de12"; lower case suits the alphabet below.
    const std::string umgestellt = toLower(wert.substr(start)) + toLower(wert.substr(0, start));
    return erfuelltMod97(umgestellt, "0123456789abcdefghijklmnopqrstuvwxyz");
}

}  // namespace varnekrules_54_0
