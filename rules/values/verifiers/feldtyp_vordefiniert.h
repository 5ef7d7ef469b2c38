#pragma once

#include <string>
#include <string_view>

#include "rules/values/errors/feldtyp_fehler_ids.h"
#include "rules/values/verifiers/konvertier_ergebnis.h"

namespace varnekrules_54_0 {

class IDefdatenSteuernummer;

/// The verifier of a predefined field type. Any number of threads may use one verifier at once.
///
/// `defdaten` is null when the caller has no tax-number definitions; what they throw passes through.
class IFeldtypVordefiniert {
public:
    virtual ~IFeldtypVordefiniert() = default;

    /// Checks a value in internal form: 0 when it is valid, else one of `IFeldtypVordefiniertFehlerIds`. An invalid
    /// value never throws.
    virtual int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const = 0;

    /// From display form to internal form. For most types the two are the same.
    virtual KonvertierErgebnis konvertiereZuIntern(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }

    /// From internal form to display form.
    virtual KonvertierErgebnis konvertiereZuAnzeige(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
        return {std::string(wert), {}};
    }
};

}  // namespace varnekrules_54_0
