#pragma once

#include <string>
#include <string_view>

#include "rules/meta/formats/format_pruef_kontext.h"
#include "rules/values/verifiers/feldtyp_pruefergebnis.h"
#include "rules/values/verifiers/konvertier_ergebnis.h"

namespace varnekrules_54_0 {

/// One of the predefined field types, such as "IBAN", as a format uses it. Any name is accepted; one that names no
/// such type makes the operations throw std::runtime_error.
class VordefinierterTyp {
public:
    explicit VordefinierterTyp(std::string name);

    const std::string& getName() const { return name_; }

    /// The verifier's answer for a value in internal form. Reports nothing.
    FeldtypPruefergebnis pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const;

    /// The verifier's answer for a value in display form. Reports only a tax number that cannot be converted.
    FeldtypPruefergebnis pruefeFeld(const FormatPruefKontext& kontext) const;

    /// The key under which an error id of the verifier is reported.
    std::string_view getErrorKey(int fehlerId) const;

    /// Only tax and file numbers are converted, and only when the options ask for it.
    KonvertierErgebnis konvertiere(std::string_view wert, const DarstellungsOptionen& darstellung, bool zuAnzeige,
                                   IDefdatenSteuernummer* defdaten) const;

private:
    bool isConverted(const DarstellungsOptionen& darstellung) const;

    std::string name_;
    std::string_view errorKey_;  ///< Empty for an unknown type.
    bool hasDisplayForm_ = false;
};

}  // namespace varnekrules_54_0
