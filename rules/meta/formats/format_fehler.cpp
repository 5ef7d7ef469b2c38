/*
 * Fetches the wording of formal errors from the shared catalogue, fills the placeholders and
 * reports the result. Reports run from meldeFormatFehler(), which adds the field name, to
 * meldeFehler(), which records the error and chooses the answer. The length check for texts uses
 * the same path.
 */
#include "rules/meta/formats/format_fehler.h"

#include <utility>

#include "rules/base/data/daten.h"
#include "rules/base/data/ergebnis.h"
#include "rules/base/text/strings.h"
#include "rules/base/text/utf8.h"
#include "rules/values/errors/fehler_lookup.h"

namespace varnekrules_54_0 {

std::string formalerFehlerText(RuntimeFormalErrorEnum fehlerId, std::initializer_list<Platzhalter> platzhalter) {
    std::string text = DefaultFehlerLookup::shared().getFormalFehlertext(fehlerId);
    for (const auto& [name, wert] : platzhalter) {
        // Each replacement works on the result of the one before, so a value that contains a later
        // placeholder has that one filled as well.
        text = replaceAll(text, name, wert);
    }
    return text;
}

std::string feldtypFehlerText(std::string_view errorKey, int fehlerId) {
    return DefaultFehlerLookup::shared().getFeldtypFehlertext(errorKey, fehlerId);
}

std::string ersetzeFeldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier) {
    return replaceAll(text, "<fieldName>", daten.getFeldbezeichnung(identifier));
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                   std::string_view wert) {
    // The value goes in first, so a "$Feld$" inside it is replaced too. The dollar signs around
    // the name stay: "$Feld$" becomes "$Umsatz$" for a field called Umsatz.
    return replaceAll(replaceAll(text, "$Feld.Wert$", wert), "$Feld$",
                      '$' + daten.getFeldbezeichnung(identifier) + '$');
}

std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatPruefKontext& kontext) {
    return ersetzeFeldPlatzhalter(text, kontext.getDaten(), kontext.getIdentifier(), kontext.getWert());
}

PruefErgebnis meldeFehler(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                          const std::string& text, bool ohneMeldung) {
    if (!ohneMeldung) {
        ergebnis.addFehler(std::string(formalePruefung), std::string(errorKey), identifier, text);
    }
    // The answer does not depend on `ohneMeldung`: a suppressed finding is still returned to the
    // caller.
    return errorKey == error_key::testIDNummer ? PruefErgebnis::Hinweis : PruefErgebnis::Fehler;
}

PruefErgebnis meldeFormatFehler(std::string_view errorKey, std::string_view text, const FormatPruefKontext& kontext) {
    return meldeFehler(kontext.getErgebnis(), errorKey, kontext.getIdentifier(),
                       ersetzeFeldName(text, kontext.getDaten(), kontext.getIdentifier()), kontext.isOhneMeldung());
}

PruefErgebnis pruefeTextLaenge(std::string_view text, int minLaenge, int maxLaenge, const FormatPruefKontext& kontext) {
    const std::size_t length = utf8Length(text);
    // cmp_less() compares by value across signedness; a plain < would convert a minimum of -1 to a
    // huge number and find every text too short.
    if (std::cmp_less(length, minLaenge)) {
        const std::string message =
            formalerFehlerText(RuntimeFormalErrorEnum::StringZuKurz, {{"<minLength>", intToString(minLaenge)}});
        return meldeFormatFehler(error_key::stringZuKurz, message, kontext);
    }
    // A maximum of 0 is skipped like -1; without this test, every text that is not empty would be
    // too long.
    if (maxLaenge > 0 && std::cmp_greater(length, maxLaenge)) {
        const std::string message =
            formalerFehlerText(RuntimeFormalErrorEnum::StringZuLang, {{"<maxLength>", intToString(maxLaenge)}});
        return meldeFormatFehler(error_key::stringZuLang, message, kontext);
    }
    return PruefErgebnis::Gueltig;
}

}  // namespace varnekrules_54_0
