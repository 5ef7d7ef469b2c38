/*
 * Checks German tax numbers in a 13-digit internal form and converts them between that form and
 * the one a Land displays. Layouts, negative patterns, known tax offices and check-digit methods
 * come from the caller's definitions. A check goes from the form to the tax office, then to
 * district, negative patterns and check digit, and the first failure decides the error id.
 * Conversion for display runs that check first, while conversion to the internal form only matches
 * the layout of the Land. The pattern cache is the one thing kept between calls.
 */
#include "rules/values/verifiers/tax_number/steuernummer_verifier.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/values/verifiers/defdaten_steuernummer.h"
#include "rules/values/verifiers/tax_number/muster_cache.h"
#include "rules/values/verifiers/tax_number/pruefziffernverfahren.h"
#include "rules/values/verifiers/ziffern.h"

namespace varnekrules_54_0 {
namespace {

constexpr std::string_view ungueltigeSteuernummer =
    "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
// Misspelt, and kept: a host may match on this text.
constexpr std::string_view nurGueltigeSteuernummern = "Konvertiere nur gültige Steuernummmern.";

// Also the index of the zero that follows the tax office; the district starts right behind that
// zero.
constexpr std::size_t finanzamtLaenge = 4;
constexpr std::size_t bezirkPosition = 5;

// Display patterns and negative patterns share this cache. It is built on first use, which the
// language lets happen only once even when several threads arrive together.
MusterCache& musterCache() {
    static MusterCache cache;
    return cache;
}

// Replaces the exception of the cache by one that quotes the pattern, so that the faulty
// definition can be found.
const CompiledPattern& getNegativmuster(const std::string& text) {
    try {
        return musterCache().get(text);
    } catch (const std::runtime_error&) {
        throw std::runtime_error("Das Negativmuster \"" + text + "\" hat eine ungueltige Syntax.");
    }
}

std::string zifferngruppe(int stellen) {
    return "([0-9]{" + std::to_string(stellen) + "})";
}

/// Its groups are the tax office, the district, the distinguishing number, the check digit and the Land number.
const CompiledPattern& getDarstellungsMuster(const IFormatierung& format) {
    // With three, three and four digits, no prefix and "/" as the first two separators, this is
    // ([0-9]{3})/([0-9]{3})/([0-9]{4})([0-9]{1})@([0-9]{2}).
    return musterCache().get(format.getPraefix() + zifferngruppe(format.getStellenFinanzamt()) +
                             format.getTrennzeichen1() + zifferngruppe(format.getStellenBezirk()) +
                             format.getTrennzeichen2() + zifferngruppe(format.getStellenUnterscheidungsnummer()) +
                             format.getTrennzeichen3() + zifferngruppe(1) + '@' + zifferngruppe(2));
}

IDefdatenSteuernummer& required(IDefdatenSteuernummer* defdaten) {
    if (defdaten == nullptr) {
        throw std::runtime_error(
            "Die Convert-Methode im SteuernummerVerifier benoetigt eine gueltige defdatenSteuernummer! "
            "(IMetafeld::convert)");
    }
    return *defdaten;
}

// The result is a view into the text of `wert` and must not outlive it. The first "@" counts; if
// nothing follows it, the result is empty.
std::string_view landTextOf(std::string_view wert) {
    const std::size_t position = wert.find('@');
    if (position == std::string_view::npos) {
        throw std::runtime_error("Der uebergebene String \"" + std::string(wert) +
                                 "\" muss neben der Steuernummer in Oberflaechendarstellung, "
                                 "getrennt durch das Zeichen '@', auch die Bundeslandnummer enthalten.");
    }
    return wert.substr(position + 1);
}

/// `landText` is the text after the "@", and `land` its number.
std::optional<std::string> interneForm(std::string_view wert, std::string_view landText, int land,
                                       IDefdatenSteuernummer& defdaten) {
    try {
        const IFormatierung& format = defdaten.getFormatierung(land);
        PatternMatcher teile(getDarstellungsMuster(format), wert);
        if (!teile.matches()) {
            return std::nullopt;
        }
        const std::string finanzamt = bildeFinanzamtsnummer(land, teile.group(1), format.getStellenFinanzamt());
        // Where three or four digits of the tax office are shown, they can contradict the Land number; where none
        // are, a Land below 10 leaves a single digit.
        if (!finanzamt.starts_with(landText)) {
            return std::nullopt;
        }
        // The fifth group is left out, as the tax office already begins with the Land number.
        // "123/456/78901@91" is put together from 9123, 0, 456, 7890 and 1.
        return finanzamt + '0' + teile.group(2) + teile.group(3) + teile.group(4);
    } catch (const std::runtime_error&) {
        // The Land has no format, or none that makes a pattern.
        return std::nullopt;
    }
}

// Cuts at fixed positions, so `wert` must have the internal form. With three digits of the tax
// office shown, 9123045678901 is read from index 4 - 3 = 1, which gives 123; the zero at index 4
// is dropped, and the last piece is whatever remains, the check digit.
std::string anzeigeForm(std::string_view wert, const IFormatierung& format) {
    const std::size_t finanzamt = format.getStellenFinanzamt();
    const std::size_t bezirk = format.getStellenBezirk();
    const std::size_t unterscheidung = format.getStellenUnterscheidungsnummer();
    return std::string(format.getPraefix())
        .append(wert.substr(finanzamtLaenge - finanzamt, finanzamt))
        .append(format.getTrennzeichen1())
        .append(wert.substr(bezirkPosition, bezirk))
        .append(format.getTrennzeichen2())
        .append(wert.substr(bezirkPosition + bezirk, unterscheidung))
        .append(format.getTrennzeichen3())
        .append(wert.substr(bezirkPosition + bezirk + unterscheidung));
}

}  // namespace

int SteuernummerVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    // Has to come first, because the later steps cut out fixed positions and turn them into
    // numbers.
    if (!hatInterneForm(wert)) {
        return FehlerIds::steuernummerAufbau;
    }
    if (defdaten == nullptr) {
        return FehlerIds::keinFehler;
    }
    const int finanzamtsnummer = toInt(wert.substr(0, finanzamtLaenge));
    if (!defdaten->existiertFinanzamt(finanzamtsnummer)) {
        return FehlerIds::steuernummerFinanzamt;
    }
    return pruefeSteuernummer(wert, *defdaten, finanzamtsnummer);
}

KonvertierErgebnis SteuernummerVerifier::konvertiereZuIntern(std::string_view wert,
                                                             IDefdatenSteuernummer* defdaten) const {
    IDefdatenSteuernummer& definitionen = required(defdaten);
    const std::string_view landText = landTextOf(wert);
    const std::optional<int> land = tryParseInt(landText);
    // A Land text that is no number and a value that does not fit the layout end alike: the value
    // goes back unchanged, with the message.
    const std::optional<std::string> intern = land ? interneForm(wert, landText, *land, definitionen) : std::nullopt;
    if (!intern) {
        return {std::string(wert), std::string(ungueltigeSteuernummer)};
    }
    return {*intern, {}};
}

KonvertierErgebnis SteuernummerVerifier::konvertiereZuAnzeige(std::string_view wert,
                                                              IDefdatenSteuernummer* defdaten) const {
    // Has to precede the check, which without definitions would look at the form alone.
    IDefdatenSteuernummer& definitionen = required(defdaten);
    if (!getPruefMeldung(wert, defdaten).empty()) {
        return {std::string(wert), std::string(nurGueltigeSteuernummern)};
    }
    const std::string landText(wert.substr(0, 2));
    return {anzeigeForm(wert, definitionen.getFormatierung(toInt(landText))) + '@' + landText, {}};
}

// The length is tested before index 4 is read, so a short or empty text is refused without an
// access past its end.
bool SteuernummerVerifier::hatInterneForm(std::string_view wert) {
    return istZiffernfolge(wert, 13) && wert[finanzamtLaenge] == '0';
}

int SteuernummerVerifier::pruefeSteuernummer(std::string_view wert, IDefdatenSteuernummer& defdaten,
                                             int finanzamtsnummer) {
    const int land = toInt(wert.substr(0, 2));
    // The format of the Land sets the length of the district: with three digits, 9123045678901
    // yields 456.
    const int bezirk = toInt(wert.substr(bezirkPosition, defdaten.getFormatierung(land).getStellenBezirk()));
    if (bezirk == 0) {
        return FehlerIds::steuernummerBezirk;
    }
    const auto trifft = [wert](const Negativmuster& muster) { return getNegativmuster(muster.first).matches(wert); };
    // Stops at the first hit, so a pattern that does not compile throws only if none before it
    // matches.
    if (std::ranges::any_of(defdaten.getNegativmuster(land), trifft)) {
        return FehlerIds::steuernummerNegativmuster;
    }
    if (!pruefzifferStimmt(wert, defdaten.getPruefziffernverfahren(land, finanzamtsnummer, bezirk))) {
        return FehlerIds::steuernummerPruefziffer;
    }
    return FehlerIds::keinFehler;
}

// All error ids lead to the same message. The view refers to a constant and stays valid after the
// call.
std::string_view SteuernummerVerifier::getPruefMeldung(std::string_view wert, IDefdatenSteuernummer* defdaten) const {
    return pruefe(wert, defdaten) == FehlerIds::keinFehler ? std::string_view() : ungueltigeSteuernummer;
}

// The Land number supplies its first 4 - `stellen` digits: 91 and "123" give "9123", and so do 91
// and "23". With four digits shown it supplies nothing.
std::string bildeFinanzamtsnummer(int landesnummer, std::string_view finanzamtsziffern, int stellen) {
    return std::to_string(landesnummer).substr(0, finanzamtLaenge - stellen).append(finanzamtsziffern);
}

}  // namespace varnekrules_54_0
