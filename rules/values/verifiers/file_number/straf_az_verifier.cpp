/*
 * Checks the form of the file number, then its tax office, then its check digit, and answers with
 * the first fault.
 */
#include "rules/values/verifiers/file_number/straf_az_verifier.h"

#include <cstdint>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/values/verifiers/defdaten_steuernummer.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {

int StrafAzVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    static const CompiledPattern form("[0-9]{4}D[0-9]{12}");
    if (!form.matches(wert)) {
        return FehlerIds::strafAzAufbau;
    }
    if (defdaten != nullptr && !defdaten->existiertFinanzamt(toInt(wert.substr(0, 4)))) {
        return FehlerIds::strafAzFinanzamt;
    }
    return pruefeStrafAzPruefziffer(wert) ? FehlerIds::keinFehler : FehlerIds::strafAzPruefziffer;
}

int strafAzPruefziffer(int finanzamt, int vierstellig, int siebenstellig) {
    // Unsigned, because the multiplication below can overflow, which is undefined for signed
    // integers.
    const std::uint64_t nummer =
        (static_cast<std::uint64_t>(finanzamt) * 10'000 + vierstellig) * 10'000'000 + siebenstellig;
    // The product wraps at 64 bits; the check digit is defined on the wrapped value, read as signed.
    const auto produkt = static_cast<std::int64_t>(nummer * 298'765'432);
    // The remainder keeps the sign of the product, so the difference lies between 1 and 21. For
    // 1234D201712345674 the number is 123420171234567 and the wrapped product
    // -1360626936010592440; its remainder is -3, and 11 + 3 = 14 ends in the check digit 4.
    return static_cast<int>((11 - produkt % 11) % 10);
}

bool pruefeStrafAzPruefziffer(std::string_view wert) {
    return ziffer(wert.back()) ==
           strafAzPruefziffer(toInt(wert.substr(0, 4)), toInt(wert.substr(5, 4)), toInt(wert.substr(9, 7)));
}

}  // namespace varnekrules_54_0
