/*
 * Maps a country code to the regular expression for a whole IBAN of that country. One table serves
 * two field types, and each row says for which of them it holds. Both public functions run the
 * same linear search and differ only in the type they ask for. An empty result means that the type
 * has no row for the country, and the callers decide what follows from that.
 */
#include "rules/values/verifiers/bank/iban_laender.h"

namespace varnekrules_54_0 {
namespace {

/// The field types for which a row holds.
enum class Typ { Iban, International, Beide };

// One row of the table. The search reads the country from the first two characters of the pattern,
// so these must stay literal letters and not become a group or a character class.
struct IbanLand {
    /// Begins with the country code.
    std::string_view muster;
    // `Beide` makes the row match a search for either of the other two values.
    Typ typ;
};

// Adjacent groups of the same class only show the structure and do not change what matches:
// "[0-9]{8}[0-9]{10}" accepts any 18 digits. The counts fix the total length, for DE 2 + 2 + 8 +
// 10 = 22 characters. FI has one row for each type, and both require 14 digits after the check
// digits. VA has a row for `Iban` only, so the international search finds nothing for it. The rows
// stand in order of country code, but the search does not depend on that.
constexpr IbanLand ibanLaender[] = {
    {"AD[0-9]{2}[0-9]{4}[0-9]{4}[a-zA-Z0-9]{12}", Typ::Beide},
    {"AE[0-9]{2}[0-9]{3}[0-9]{16}", Typ::International},
    {"AL[0-9]{2}[0-9]{8}[a-zA-Z0-9]{16}", Typ::Beide},
    {"AT[0-9]{2}[0-9]{5}[0-9]{11}", Typ::Beide},
    {"AZ[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{20}", Typ::International},
    {"BA[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{8}[0-9]{2}", Typ::International},
    {"BE[0-9]{2}[0-9]{3}[0-9]{7}[0-9]{2}", Typ::Beide},
    {"BG[0-9]{2}[A-Z]{4}[0-9]{4}[0-9]{2}[a-zA-Z0-9]{8}", Typ::Beide},
    {"BH[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{14}", Typ::International},
    {"BR[0-9]{2}[0-9]{8}[0-9]{5}[0-9]{10}[A-Z]{1}[a-zA-Z0-9]{1}", Typ::International},
    {"BY[0-9]{2}[a-zA-Z0-9]{4}[0-9]{4}[a-zA-Z0-9]{16}", Typ::International},
    {"CH[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}", Typ::Beide},
    {"CR[0-9]{2}[0-9]{4}[0-9]{14}", Typ::International},
    {"CY[0-9]{2}[0-9]{3}[0-9]{5}[a-zA-Z0-9]{16}", Typ::Beide},
    {"CZ[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}", Typ::Beide},
    {"DE[0-9]{2}[0-9]{8}[0-9]{10}", Typ::Beide},
    {"DK[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", Typ::Beide},
    {"DO[0-9]{2}[a-zA-Z0-9]{4}[0-9]{20}", Typ::International},
    {"EE[0-9]{2}[0-9]{2}[0-9]{2}[0-9]{11}[0-9]{1}", Typ::Beide},
    {"ES[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{1}[0-9]{1}[0-9]{10}", Typ::Beide},
    {"FI[0-9]{2}[0-9]{6}[0-9]{7}[0-9]{1}", Typ::Iban},
    {"FI[0-9]{2}[0-9]{3}[0-9]{11}", Typ::International},
    {"FO[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", Typ::International},
    {"FR[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}", Typ::Beide},
    {"GB[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}", Typ::Beide},
    {"GE[0-9]{2}[A-Z]{2}[0-9]{16}", Typ::International},
    {"GI[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{15}", Typ::Beide},
    {"GL[0-9]{2}[0-9]{4}[0-9]{9}[0-9]{1}", Typ::International},
    {"GR[0-9]{2}[0-9]{3}[0-9]{4}[a-zA-Z0-9]{16}", Typ::Beide},
    {"GT[0-9]{2}[a-zA-Z0-9]{4}[a-zA-Z0-9]{20}", Typ::International},
    {"HR[0-9]{2}[0-9]{7}[0-9]{10}", Typ::Beide},
    {"HU[0-9]{2}[0-9]{3}[0-9]{4}[0-9]{1}[0-9]{15}[0-9]{1}", Typ::Beide},
    {"IE[0-9]{2}[A-Z]{4}[0-9]{6}[0-9]{8}", Typ::Beide},
    {"IL[0-9]{2}[0-9]{3}[0-9]{3}[0-9]{13}", Typ::International},
    {"IQ[0-9]{2}[A-Z]{4}[0-9]{3}[0-9]{12}", Typ::International},
    {"IS[0-9]{2}[0-9]{4}[0-9]{2}[0-9]{6}[0-9]{10}", Typ::Beide},
    {"IT[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}", Typ::Beide},
    {"JO[0-9]{2}[A-Z]{4}[0-9]{4}[a-zA-Z0-9]{18}", Typ::International},
    {"KW[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{22}", Typ::International},
    {"KZ[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}", Typ::International},
    {"LB[0-9]{2}[0-9]{4}[a-zA-Z0-9]{20}", Typ::International},
    {"LC[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{24}", Typ::International},
    {"LI[0-9]{2}[0-9]{5}[a-zA-Z0-9]{12}", Typ::Beide},
    {"LT[0-9]{2}[0-9]{5}[0-9]{11}", Typ::Beide},
    {"LU[0-9]{2}[0-9]{3}[a-zA-Z0-9]{13}", Typ::Beide},
    {"LV[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{13}", Typ::Beide},
    {"MC[0-9]{2}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{11}[0-9]{2}", Typ::Beide},
    {"MD[0-9]{2}[a-zA-Z0-9]{2}[a-zA-Z0-9]{18}", Typ::Beide},
    {"ME[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", Typ::Beide},
    {"MK[0-9]{2}[0-9]{3}[a-zA-Z0-9]{10}[0-9]{2}", Typ::Beide},
    {"MR[0-9]{2}[0-9]{5}[0-9]{5}[0-9]{11}[0-9]{2}", Typ::International},
    {"MT[0-9]{2}[A-Z]{4}[0-9]{5}[a-zA-Z0-9]{18}", Typ::Beide},
    {"MU[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{12}[0-9]{3}[A-Z]{3}", Typ::International},
    {"NL[0-9]{2}[A-Z]{4}[0-9]{10}", Typ::Beide},
    {"NO[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{1}", Typ::Beide},
    {"PK[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}", Typ::International},
    {"PL[0-9]{2}[0-9]{8}[0-9]{16}", Typ::Beide},
    {"PS[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}", Typ::International},
    {"PT[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}", Typ::Beide},
    {"QA[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{21}", Typ::International},
    {"RO[0-9]{2}[A-Z]{4}[a-zA-Z0-9]{16}", Typ::Beide},
    {"RS[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", Typ::International},
    {"SA[0-9]{2}[0-9]{2}[a-zA-Z0-9]{18}", Typ::International},
    {"SC[0-9]{2}[A-Z]{4}[0-9]{2}[0-9]{2}[0-9]{16}[A-Z]{3}", Typ::International},
    {"SE[0-9]{2}[0-9]{3}[0-9]{16}[0-9]{1}", Typ::Beide},
    {"SI[0-9]{2}[0-9]{5}[0-9]{8}[0-9]{2}", Typ::Beide},
    {"SK[0-9]{2}[0-9]{4}[0-9]{6}[0-9]{10}", Typ::Beide},
    {"SM[0-9]{2}[A-Z]{1}[0-9]{5}[0-9]{5}[a-zA-Z0-9]{12}", Typ::Beide},
    {"ST[0-9]{2}[0-9]{4}[0-9]{4}[0-9]{11}[0-9]{2}", Typ::International},
    {"SV[0-9]{2}[A-Z]{4}[0-9]{20}", Typ::International},
    {"TL[0-9]{2}[0-9]{3}[0-9]{14}[0-9]{2}", Typ::International},
    {"TN[0-9]{2}[0-9]{2}[0-9]{3}[0-9]{13}[0-9]{2}", Typ::International},
    {"TR[0-9]{2}[0-9]{5}[0-9]{1}[a-zA-Z0-9]{16}", Typ::International},
    {"UA[0-9]{2}[0-9]{6}[a-zA-Z0-9]{19}", Typ::International},
    {"VA[0-9]{2}[0-9]{3}[0-9]{15}", Typ::Iban},
    {"VG[0-9]{2}[A-Z]{4}[0-9]{16}", Typ::International},
    {"XK[0-9]{2}[0-9]{4}[0-9]{10}[0-9]{2}", Typ::International},
};

// Returns the first row that fits, so a second row for the same country and type would never be
// reached. For "FI" and `International` the search passes over the `Iban` row and returns the one
// after it. The returned view points into a string literal and stays valid for the whole run of
// the program.
std::optional<std::string_view> findMuster(std::string_view land, Typ typ) {
    for (const IbanLand& zeile : ibanLaender) {
        // The comparison is exact, so "de" finds nothing, and neither does a code that is not two
        // characters long.
        if (zeile.muster.substr(0, 2) == land && (zeile.typ == typ || zeile.typ == Typ::Beide)) {
            return zeile.muster;
        }
    }
    return std::nullopt;
}

}  // namespace

// Countries whose rows are marked `International`, such as AE, give no result here, which
// `IBANVerifier` reports as a country error.
std::optional<std::string_view> ibanMuster(std::string_view land) {
    return findMuster(land, Typ::Iban);
}

// No result is not an error for the caller here: `IBANinternationalVerifier` then skips the
// country format and goes on to the check digits.
std::optional<std::string_view> ibanInternationalMuster(std::string_view land) {
    return findMuster(land, Typ::International);
}

}  // namespace varnekrules_54_0
