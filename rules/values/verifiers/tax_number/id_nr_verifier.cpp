/*
 * Tests an identification number for length, digits, distribution and check digit, in that order,
 * and answers with the first fault.
 */
#include "rules/values/verifiers/tax_number/id_nr_verifier.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "rules/base/text/utf8.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

/// Exactly one digit occurs more than once: twice, or three times but not in a row.
bool hatGueltigeVerteilung(std::span<const int> stellen) {
    std::array<int, 10> anzahl{};
    for (const int stelle : stellen) {
        ++anzahl[stelle];
    }
    // Ten different digits fail here, as do two pairs.
    if (std::ranges::count_if(anzahl, [](int n) { return n > 1; }) != 1) {
        return false;
    }
    const auto haeufigste = std::ranges::max_element(anzahl);
    const auto mehrfach = haeufigste - anzahl.begin();
    // `mehrfach` is the repeated digit itself, since `anzahl` is indexed by digit. 1121345678
    // passes; 1112345678 fails for its three ones in a row.
    return *haeufigste <= 3 && std::search_n(stellen.begin(), stellen.end(), 3, mehrfach) == stellen.end();
}

}  // namespace

int IdNrVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    if (utf8Length(wert) != 11) {
        return FehlerIds::idNrLaenge;
    }
    const std::vector<int> stellen = ziffern(wert);
    if (stellen.empty()) {
        return FehlerIds::idNrAufbau;
    }
    // The eleventh digit is left out of the distribution; the tests above ensure that there are
    // eleven.
    if (!hatGueltigeVerteilung(std::span(stellen).first(10))) {
        return FehlerIds::idNrZiffernverteilung;
    }
    if (!erfuelltMod11Mod10(stellen)) {
        return FehlerIds::idNrPruefziffer;
    }
    return stellen.front() == 0 ? FehlerIds::idNrTestnummer : FehlerIds::keinFehler;
}

}  // namespace varnekrules_54_0
