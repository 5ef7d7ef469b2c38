#pragma once

#include <string>

namespace varnekrules_54_0 {

/// The outcome of converting a value between its display form and its internal form.
struct KonvertierErgebnis {
    /// The converted value; the unchanged value when the conversion failed.
    std::string wert;
    /// Empty when the conversion has nothing to say.
    std::string meldung;

    bool operator==(const KonvertierErgebnis&) const = default;
};

}  // namespace varnekrules_54_0
