#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// The process-wide verifier of the predefined field type with exactly this name, such as "IBAN" or "Steuernummer".
/// Throws std::runtime_error for any other name.
const IFeldtypVordefiniert& verifierForFeldtyp(std::string_view feldtyp);

}  // namespace varnekrules_54_0
