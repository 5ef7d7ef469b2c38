/*
 * Tests the shape of the code with a regular expression first and then looks its country up in a
 * sorted list, with a separate error for each step.
 */
#include "rules/values/verifiers/bank/bic_verifier.h"

#include <algorithm>
#include <array>

#include "rules/base/text/pattern.h"

namespace varnekrules_54_0 {
namespace {

constexpr auto bicLaender = std::to_array<std::string_view>({
    "AD", "AL", "AT", "BE", "BG", "BL", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GF",
    "GI", "GP", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MC", "MD", "ME", "MF", "MK",
    "MQ", "MT", "NL", "NO", "PL", "PM", "PT", "RE", "RO", "SE", "SI", "SK", "SM", "VA", "YT",
});
// The binary search in `pruefe` relies on this order; an entry in the wrong place stops the build.
static_assert(std::ranges::is_sorted(bicLaender));

}  // namespace

int BICVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form("[a-zA-Z]{4}[a-zA-Z]{2}[0-9a-zA-Z]{2}([0-9a-zA-Z]{3})?");
    if (!form.matches(wert)) {
        return FehlerIds::bicAufbau;
    }
    // The form guarantees at least 8 characters. "ABCDDEFF" yields "DE"; the list is upper case,
    // so "de" gives `bicLaendercode`.
    return std::ranges::binary_search(bicLaender, wert.substr(4, 2)) ? FehlerIds::keinFehler
                                                                     : FehlerIds::bicLaendercode;
}

}  // namespace varnekrules_54_0
