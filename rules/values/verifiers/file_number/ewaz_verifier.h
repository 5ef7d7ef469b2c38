#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"
#include "rules/values/verifiers/file_number/ewaz_laender.h"

namespace varnekrules_54_0 {

/// "EinheitswertAktenzeichen": the file number of a unit-value assessment. The rules of the Länder are built in.
///
/// The internal form is the four-digit tax office number, the code digit of the Land and the remaining digits. The
/// display form is that of the Land, followed by "@" and its abbreviation: "123-456-7890-123-456-2@BY" for
/// 9123445678901234562. All three operations throw `std::invalid_argument` without definitions.
class EWAzVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
    /// Does not check the result.
    KonvertierErgebnis konvertiereZuIntern(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
    /// Converts valid numbers only, and writes no separators.
    KonvertierErgebnis konvertiereZuAnzeige(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// The check of a value in internal form whose Land is known. Throws `std::out_of_range` for a number of no Land.
int pruefeEWAz(std::string_view wert, int landesnummer, IDefdatenSteuernummer& defdaten);

/// Whether the last digit is the check digit; `stellen` is an internal form of that kind without its code digit.
/// False when `stellen` has fewer digits than that, or other characters. Throws `std::runtime_error` for a kind that
/// has no weights of its own.
bool pruefeEWAzPruefziffer(std::string_view stellen, EWAzArt art);

}  // namespace varnekrules_54_0
