#pragma once

#include <string>
#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "Steuernummer": the number of a taxpayer at a tax office of a Land. The rules of the Länder come from the caller.
///
/// The internal form has 13 digits: the tax office (four, beginning with the Land number), a zero, the district and
/// the distinguishing number (seven together) and the check digit. The display form is that of the Land, followed by
/// "@" and the Land number: "123/456/78901@91" for 9123045678901.
class SteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    /// Without definitions only the form is checked. Faulty definitions throw, as `pruefeSteuernummer` says.
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
    /// Does not check the result. Throws `std::runtime_error` without definitions, and for a value without "@".
    KonvertierErgebnis konvertiereZuIntern(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid numbers only. Throws `std::runtime_error` without definitions.
    KonvertierErgebnis konvertiereZuAnzeige(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;

    static bool hatInterneForm(std::string_view wert);

    /// The check of district, negative patterns and check digit, for a value that has the internal form and whose tax
    /// office is taken as known. `finanzamtsnummer` only serves to choose the check-digit method.
    ///
    /// Throws `std::runtime_error` for a negative pattern that does not compile, and passes on what the definitions
    /// and `pruefzifferStimmt` throw.
    static int pruefeSteuernummer(std::string_view wert, IDefdatenSteuernummer& defdaten, int finanzamtsnummer);

    /// The message for a value that `pruefe` refuses; empty for a valid one.
    std::string_view getPruefMeldung(std::string_view wert, IDefdatenSteuernummer* defdaten) const;
};

/// The four-digit tax office number, from the `stellen` digits that a display form shows and the Land number, which
/// supplies those before them.
std::string bildeFinanzamtsnummer(int landesnummer, std::string_view finanzamtsziffern, int stellen);

}  // namespace varnekrules_54_0
