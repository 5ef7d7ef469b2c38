/*
 * Maps the names of the predefined field types to their verifiers and error keys through one
 * constant table. `findFeldtyp` searches the table and `verifierForFeldtyp` builds on it, turning
 * a missing name into an exception. The table holds functions, not objects, so a lookup by itself
 * creates no verifier.
 */
#include "rules/values/verifiers/verifier_factory.h"

#include <algorithm>
#include <stdexcept>

#include "rules/values/errors/error_keys.h"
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

// Each verifier type gets its own instantiation and thus its own static object, shared by all
// callers and therefore const. Its address fits the `verifier` pointer of the table.
template <typename Verifier>
const IFeldtypVordefiniert& instanceOf() {
    static const Verifier verifier;
    return verifier;
}

// Gives the bare `true` in the fourth column a name; rows that leave the column out get the
// default `false`.
constexpr bool withDisplayForm = true;

// The search takes the first row with a matching name, so names must stay unique; otherwise the
// order of the rows has no effect. A new type needs its row here to be found.
constexpr Feldtyp feldtypen[] = {
    {"DATUM_MMJJ", instanceOf<DatumMMJJVerifier>, error_key::ungueltigesDatumMMJJ},
    {"DATUM_TTMMJJ", instanceOf<DatumTTMMJJVerifier>, error_key::ungueltigesDatumTTMMJJ},
    {"BIC", instanceOf<BICVerifier>, error_key::ungueltigeBIC},
    {"IBAN", instanceOf<IBANVerifier>, error_key::ungueltigeIBAN},
    {"IBANinternational", instanceOf<IBANinternationalVerifier>, error_key::ungueltigeIBANinternational},
    {"UStIdNr", instanceOf<UStIdNrVerifier>, error_key::ungueltigeUStIDNr},
    {"deutscheUStIdNr", instanceOf<DeutscheUStIdNrVerifier>, error_key::ungueltigeDeutscheUStIDNr},
    {"EMail", instanceOf<EMailVerifier>, error_key::ungueltigeEmail},
    {"IDNr", instanceOf<IdNrVerifier>, error_key::ungueltigeIDNummer},
    {"WirtschaftsIdentifikationsnummer", instanceOf<WIdNrVerifier>,
     error_key::ungueltigeWirtschaftsIdentifikationsnummer},
    {"WirtschaftsIdentifikationsnummerU", instanceOf<WIdNrUVerifier>,
     error_key::ungueltigeWirtschaftsIdentifikationsnummerU},
    {"Bundesfinanzamtsnummer", instanceOf<BundesfinanzamtsnummerVerifier>, error_key::ungueltigeBundesfinanzamtsnummer},
    {"Steuernummer", instanceOf<SteuernummerVerifier>, error_key::ungueltigeSteuernummer, withDisplayForm},
    {"Bundessteuernummer", instanceOf<BundessteuernummerVerifier>, error_key::ungueltigeBundessteuernummer,
     withDisplayForm},
    {"Laenderkuerzel", instanceOf<LaenderkuerzelVerifier>, error_key::ungueltigesLaenderkuerzel},
    {"EinheitswertAktenzeichen", instanceOf<EWAzVerifier>, error_key::ungueltigesEinheitswertAktenzeichen,
     withDisplayForm},
    {"StrafAktenzeichen", instanceOf<StrafAzVerifier>, error_key::ungueltigesStrafAktenzeichen},
};

}  // namespace

const Feldtyp* findFeldtyp(std::string_view name) {
    // Compares `name` with the `name` member of each row, case included, so "iban" is not found.
    // For an array the result is a plain pointer, equal to the end when nothing matched; the end
    // must not be dereferenced, hence the null.
    const Feldtyp* feldtyp = std::ranges::find(feldtypen, name, &Feldtyp::name);
    return feldtyp != std::end(feldtypen) ? feldtyp : nullptr;
}

const IFeldtypVordefiniert& verifierForFeldtyp(std::string_view name) {
    if (const Feldtyp* feldtyp = findFeldtyp(name)) {
        // This call runs `instanceOf`, which constructs the verifier the first time.
        return feldtyp->verifier();
    }
    throw std::runtime_error("Ungueltiger Vordefinierter Typ");
}

}  // namespace varnekrules_54_0
