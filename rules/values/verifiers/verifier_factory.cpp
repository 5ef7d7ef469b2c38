#include "rules/values/verifiers/verifier_factory.h"

#include <stdexcept>

#include "rules/values/verifiers/bank/bic_verifier.h"
#include "rules/values/verifiers/bank/iban_verifiers.h"
#include "rules/values/verifiers/datum_verifiers.h"
#include "rules/values/verifiers/email/email_verifier.h"
#include "rules/values/verifiers/file_number/ewaz_verifier.h"
#include "rules/values/verifiers/file_number/straf_az_verifier.h"
#include "rules/values/verifiers/tax_number/defdaten_verifiers.h"
#include "rules/values/verifiers/tax_number/id_nr_verifier.h"
#include "rules/values/verifiers/tax_number/steuernummer_verifier.h"
#include "rules/values/verifiers/vat_id/ust_id_nr_verifiers.h"
#include "rules/values/verifiers/vat_id/w_id_nr_verifiers.h"

namespace varnekrules_54_0 {
namespace {

template <typename Verifier>
const IFeldtypVordefiniert& instanceOf() {
    static const Verifier verifier;
    return verifier;
}

struct Feldtyp {
    std::string_view name;
    const IFeldtypVordefiniert& (*verifier)();
};

constexpr Feldtyp feldtypen[] = {
    {"DATUM_MMJJ", instanceOf<DatumMMJJVerifier>},
    {"DATUM_TTMMJJ", instanceOf<DatumTTMMJJVerifier>},
    {"BIC", instanceOf<BICVerifier>},
    {"IBAN", instanceOf<IBANVerifier>},
    {"IBANinternational", instanceOf<IBANinternationalVerifier>},
    {"UStIdNr", instanceOf<UStIdNrVerifier>},
    {"deutscheUStIdNr", instanceOf<DeutscheUStIdNrVerifier>},
    {"EMail", instanceOf<EMailVerifier>},
    {"IDNr", instanceOf<IdNrVerifier>},
    {"WirtschaftsIdentifikationsnummer", instanceOf<WIdNrVerifier>},
    {"WirtschaftsIdentifikationsnummerU", instanceOf<WIdNrUVerifier>},
    {"Bundesfinanzamtsnummer", instanceOf<BundesfinanzamtsnummerVerifier>},
    {"Steuernummer", instanceOf<SteuernummerVerifier>},
    {"Bundessteuernummer", instanceOf<BundessteuernummerVerifier>},
    {"Laenderkuerzel", instanceOf<LaenderkuerzelVerifier>},
    {"EinheitswertAktenzeichen", instanceOf<EWAzVerifier>},
    {"StrafAktenzeichen", instanceOf<StrafAzVerifier>},
};

}  // namespace

const IFeldtypVordefiniert& verifierForFeldtyp(std::string_view feldtyp) {
    for (const auto& [name, verifier] : feldtypen) {
        if (name == feldtyp) {
            return verifier();
        }
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace varnekrules_54_0
