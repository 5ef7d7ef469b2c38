#pragma once

#include <cstddef>
#include <string_view>

#include "rules/base/text/pattern.h"

namespace varnekrules_54_0 {

/// How the check digit of an Einheitswert file number is formed.
enum class EWAzArt {
    Absteigend = 0,
    Quersummen = 1,
    EinsDreiSieben = 2,
    /// The file number is a tax number.
    Steuernummer = 3,
    NordrheinWestfalen = 4,
};

/// The Einheitswert file numbers of one Land.
struct EWAzLand {
    std::string_view kuerzel;
    /// What its tax office numbers begin with; one digit for Bayern and Nordrhein-Westfalen.
    int nummer;
    /// How many digits of the tax office number the display form shows.
    int finanzamtStellen;
    /// The digit that follows the tax office number in the internal form.
    int kennziffer;
    /// The digits of the internal form, not counting the code digit.
    std::size_t laenge;
    EWAzArt art;
    /// The display form, in the notation of `pseudoRegexToRegex`.
    std::string_view muster;
};

/// Throws `std::out_of_range` when there is no such Land.
const EWAzLand& getEWAzLand(int nummer);

/// Null when there is no such Land.
const EWAzLand* findEWAzLand(std::string_view kuerzel);

/// Empty when there is no such Land.
std::string_view getLandeskuerzelFuerNummer(int nummer);

/// The compiled display pattern of one of the built-in Länder.
const CompiledPattern& ewazMuster(const EWAzLand& land);

/// Whether the built-in list has this four-digit tax office number.
bool istEWAzFinanzamt(int finanzamtsnummer);

/// Compiles a pattern in which "Z" is a digit, "B" a capital letter and "-" an optional blank, slash, dot or hyphen;
/// digits, "@" and "|" keep their meaning. Throws `std::domain_error` for any other character.
CompiledPattern pseudoRegexToRegex(std::string_view pseudoMuster);

}  // namespace varnekrules_54_0
