#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// One of the predefined field types.
struct Feldtyp {
    std::string_view name;
    /// Creates the process-wide verifier when it is first asked for.
    const IFeldtypVordefiniert& (*verifier)();
    /// Together with an answer of the verifier, it selects the text in the error catalogue.
    std::string_view errorKey;
    /// Its values go through the verifier's conversions when the caller wants tax numbers converted.
    bool hasDisplayForm = false;
};

/// The type with exactly this name, such as "IBAN" or "Steuernummer"; null when there is none.
const Feldtyp* findFeldtyp(std::string_view name);

/// The verifier of the type with this name. Throws `std::runtime_error` when there is none.
const IFeldtypVordefiniert& verifierForFeldtyp(std::string_view name);

}  // namespace varnekrules_54_0
