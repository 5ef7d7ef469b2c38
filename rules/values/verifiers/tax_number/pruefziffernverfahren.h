#pragma once

#include <string_view>

#include "rules/values/verifiers/defdaten_steuernummer.h"

namespace varnekrules_54_0 {

/// Whether the last of the 13 digits of a tax number is the check digit that `verfahren` asks for; false for a method
/// of unknown name.
///
/// A faulty definition throws: `std::runtime_error` when the factors are not twelve or fewer than the addends,
/// `std::domain_error` when the "2er-Verfahren" arrives at a negative term.
bool pruefzifferStimmt(std::string_view steuernummer, const IPruefziffernverfahrenDefinition& verfahren);

}  // namespace varnekrules_54_0
