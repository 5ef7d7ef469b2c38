#pragma once

#include "rules/base/darstellungs_information.h"
#include "rules/values/date/time_point.h"

namespace varnekrules_54_0 {

class IDefdatenSteuernummer;

/// Whether the rules follow the formal check. Any other number counts as `Always`.
enum class Modus {
    FormalCheckOnly = 0,
    StopAtFormalErrors = 1,
    Always = 2,
};

/// Which rules run. Formal errors are reported for `Plausibility` and `All` only.
enum class Regelart {
    Plausibility = 0,  ///< The rules on mandatory fields and on plausibility.
    Period = 1,        ///< The rules that compare the declaration's period with the reference time.
    None = 2,
    All = 3,
};

/// What the caller decides about one validation run.
struct ValidationParameters {
    /// What the verifiers of tax numbers need. Borrowed; may be null.
    IDefdatenSteuernummer* defdaten = nullptr;
    DarstellungsInformation darstellung = {};
    Modus modus = Modus::Always;
    Regelart regelart = Regelart::All;
    /// The "now" of the rules, in German local time.
    TimePoint referenzZeit = notADateTime;
};

}  // namespace varnekrules_54_0
