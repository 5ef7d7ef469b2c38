/*
 * Checks file numbers of unit-value assessments and converts them between their two forms. A check
 * reads the Land from the leading digits, then tests the form, the tax office, the code digit and
 * the check digit in turn and answers with the first fault. Conversion to the internal form goes
 * by the abbreviation after "@" and the display pattern of that Land; conversion to the display
 * form runs the full check first. The built-in tables come first, and the caller's definitions add
 * to them.
 */
#include "rules/values/verifiers/file_number/ewaz_verifier.h"

#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/base/text/strings.h"
#include "rules/values/errors/error_keys.h"
#include "rules/values/errors/fehler_lookup.h"
#include "rules/values/verifiers/defdaten_steuernummer.h"
#include "rules/values/verifiers/tax_number/steuernummer_verifier.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::size_t kennzifferPosition = 4;

IDefdatenSteuernummer& required(IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::invalid_argument("Der Parameter IDefdatenSteuernummer ist nullptr.");
    }
    return *defdaten;
}

/// 0, which is no Land, when the value does not begin with a number.
int ewazLandesnummer(std::string_view wert) {
    // The Land numbers 5 and 9 have one digit, and no two-digit Land number begins with either:
    // 9123 gives 9, 2801 gives 28.
    return toInt(wert.substr(0, wert.starts_with('5') || wert.starts_with('9') ? 1 : 2));
}

bool hatInterneForm(std::string_view wert, const EWAzLand& land) {
    constexpr std::string_view kennziffern = "045";
    // The length is tested first, so the fixed positions read below exist. 0, 4 and 5 are the code
    // digits in the table; one that belongs to another Land passes here and gets its own id in
    // `pruefeEWAz`.
    if (!istZiffernfolge(wert, land.laenge + 1) ||
        kennziffern.find(wert[kennzifferPosition]) == std::string_view::npos) {
        return false;
    }
    if (land.kuerzel == "SH") {
        const int bezirk = toInt(wert.substr(5, 3));
        return 1 <= bezirk && bezirk <= 898;
    }
    if (land.kuerzel == "NW") {
        // Position 8 is the digit that stands alone between separators in the display pattern of
        // this Land.
        return wert[8] == '1' || wert[8] == '3';
    }
    return true;
}

int summeDerQuersummen(std::span<const int> stellen, std::span<const int> gewichte) {
    return std::inner_product(gewichte.begin(), gewichte.end(), stellen.begin(), 0, std::plus(),
                              [](int gewicht, int stelle) { return quersumme(gewicht * stelle); });
}

/// The weights of the digits before the check digit. Throws for a kind that has none.
std::span<const int> gewichteFuer(EWAzArt art) {
    // There is one weight for each digit before the check digit, 17 or 13, not counting the code
    // digit. The leading zeros cancel the tax office digits that the display form leaves out: one
    // where it shows three, two where it shows two. The arrays are static because the returned
    // spans point into them.
    static constexpr std::array absteigend = {0, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2, 7, 6, 5, 4, 3, 2};
    static constexpr std::array quersummen = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2};
    static constexpr std::array einsDreiSieben = {0, 0, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7, 1, 3, 7};
    static constexpr std::array nordrheinWestfalen = {0, 1, 2, 3, 4, 7, 8, 9, 2, 3, 4, 7, 8};
    switch (art) {
        case EWAzArt::Absteigend: return absteigend;
        case EWAzArt::Quersummen: return quersummen;
        case EWAzArt::EinsDreiSieben: return einsDreiSieben;
        case EWAzArt::NordrheinWestfalen: return nordrheinWestfalen;
        case EWAzArt::Steuernummer: break;
    }
    throw std::runtime_error("Es wird kein Prüfziffernverfahren mit der Bezeichnung \"" +
                             std::to_string(static_cast<int>(art)) + "\" unterstützt.");
}

int erwartetePruefziffer(std::span<const int> d, EWAzArt art, std::span<const int> gewichte) {
    if (art == EWAzArt::Quersummen) {
        return ergaenzung(summeDerQuersummen(d, gewichte), 10);
    }
    // For 9123445678901234562 without its code digit the weighted sum is 272, so the check digit
    // is 2.
    return gewichteteSumme(d, gewichte) % 10;
}

std::optional<std::string> interneForm(std::string_view wert, IDefdatenSteuernummer& defdaten) {
    const std::size_t trenner = wert.find('@');
    // A value without "@" is taken as an abbreviation as a whole; even if that exists, the display
    // pattern then fails for want of the "@".
    const std::string kuerzel(trenner == std::string_view::npos ? wert : wert.substr(trenner + 1));
    if (kuerzel.empty() || !defdaten.existiertLaenderkuerzel(kuerzel)) {
        return std::nullopt;
    }
    const EWAzLand* land = findEWAzLand(kuerzel);
    if (land == nullptr || !ewazMuster(*land).matches(wert)) {
        return std::nullopt;
    }
    const std::string stellen = replaceChars(wert.substr(0, trenner), " /.-", "");
    const std::string finanzamt =
        bildeFinanzamtsnummer(land->nummer, stellen.substr(0, land->finanzamtStellen), land->finanzamtStellen);
    // Where three digits of the tax office are shown, the first can contradict a two-digit Land number.
    if (!finanzamt.starts_with(std::to_string(land->nummer))) {
        return std::nullopt;
    }
    // 123-456-7890-123-456-2@BY is put together from "9123", "4" and "45678901234562".
    return finanzamt + std::to_string(land->kennziffer) + stellen.substr(land->finanzamtStellen);
}

}  // namespace

int EWAzVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    IDefdatenSteuernummer& definitionen = required(defdaten);
    const int landesnummer = ewazLandesnummer(wert);
    // Keeps `getEWAzLand` from throwing for a value that belongs to no Land.
    if (getLandeskuerzelFuerNummer(landesnummer).empty()) {
        return FehlerIds::ewazAufbau;
    }
    return pruefeEWAz(wert, landesnummer, definitionen);
}

KonvertierErgebnis EWAzVerifier::konvertiereZuIntern(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    if (const auto intern = interneForm(wert, required(defdaten))) {
        return {*intern, {}};
    }
    return {std::string(wert), "Sie haben ein ungültiges Aktenzeichen angegeben."};
}

KonvertierErgebnis EWAzVerifier::konvertiereZuAnzeige(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    if (const int fehlerId = pruefe(wert, defdaten); fehlerId != FehlerIds::keinFehler) {
        return {std::string(wert),
                "Konvertiere nur gültige Aktenzeichen. " +
                    UtilFehlerLookup().getFeldtypFehlertext(error_key::ungueltigesEinheitswertAktenzeichen, fehlerId)};
    }
    const EWAzLand& land = getEWAzLand(ewazLandesnummer(wert));
    // Bayern shows three digits, so 9123 loses its 9; a Land that shows two loses both digits of
    // its number. The code digit is skipped as well, which gives 12345678901234562@BY.
    std::string anzeige(wert.substr(kennzifferPosition - land.finanzamtStellen, land.finanzamtStellen));
    anzeige.append(wert.substr(kennzifferPosition + 1)).append("@").append(land.kuerzel);
    return {anzeige, {}};
}

int pruefeEWAz(std::string_view wert, int landesnummer, IDefdatenSteuernummer& defdaten) {
    const EWAzLand& land = getEWAzLand(landesnummer);
    if (!hatInterneForm(wert, land)) {
        return FehlerIds::ewazAufbau;
    }
    const int finanzamt = toInt(wert.substr(0, kennzifferPosition));
    // The definitions are asked only about offices missing from the built-in list.
    if (!istEWAzFinanzamt(finanzamt) && !defdaten.existiertFinanzamtFuerEWAz(finanzamt)) {
        return FehlerIds::ewazFinanzamt;
    }
    if (ziffer(wert[kennzifferPosition]) != land.kennziffer) {
        return FehlerIds::ewazKennziffer;
    }
    // A tax number is checked with its code digit in place, and whatever fault that check finds is
    // reported as a wrong check digit. The other kinds drop the digit, since their weights do not
    // count it.
    const bool gueltig =
        land.art == EWAzArt::Steuernummer
            ? SteuernummerVerifier::pruefeSteuernummer(wert, defdaten, finanzamt) == FehlerIds::keinFehler
            : pruefeEWAzPruefziffer(std::string(wert).erase(kennzifferPosition, 1), land.art);
    return gueltig ? FehlerIds::keinFehler : FehlerIds::ewazPruefziffer;
}

bool pruefeEWAzPruefziffer(std::string_view stellen, EWAzArt art) {
    const std::span<const int> gewichte = gewichteFuer(art);
    const std::vector<int> d = ziffern(stellen);
    // Without a digit for every weight and the check digit after them there is nothing to check.
    if (d.size() <= gewichte.size()) {
        return false;
    }
    return erwartetePruefziffer(d, art, gewichte) == d.back();
}

}  // namespace varnekrules_54_0
