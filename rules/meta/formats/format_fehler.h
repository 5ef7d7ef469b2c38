#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/meta/formats/format_definition.h"
#include "rules/values/errors/error_keys.h"
#include "rules/values/errors/formale_fehler_constants.h"

// Wording and reporting formal errors.

namespace varnekrules_54_0 {

/// A placeholder of a message, such as "<maxLength>", and what takes its place.
struct Platzhalter {
    std::string_view name;
    std::string wert;
};

/// The catalogue's text of a runtime formal error, with the given placeholders filled in order.
std::string formalerFehlerText(RuntimeFormalErrorEnum fehlerId, std::initializer_list<Platzhalter> platzhalter = {});

/// The catalogue's text of an error of a predefined field type.
std::string feldtypFehlerText(std::string_view errorKey, int fehlerId);

/// Puts the field's designation in place of "<fieldName>".
std::string ersetzeFeldName(std::string_view text, const IDaten& daten, const IIdentifier& identifier);

/// Puts the value in place of "$Feld.Wert$", and the field's designation between the dollar signs of "$Feld$".
std::string ersetzeFeldPlatzhalter(std::string_view text, const IDaten& daten, const IIdentifier& identifier,
                                   std::string_view wert);
std::string ersetzeFeldPlatzhalter(std::string_view text, const FormatPruefKontext& kontext);

/// Adds an error of the formal check, unless `ohneMeldung`. A test identification number is a hint, all else an error.
PruefErgebnis meldeFehler(IErgebnis& ergebnis, std::string_view errorKey, const IIdentifier& identifier,
                          const std::string& text, bool ohneMeldung);

/// How a format reports: meldeFehler for the context's field, after ersetzeFeldName.
PruefErgebnis meldeFormatFehler(std::string_view errorKey, std::string_view text, const FormatPruefKontext& kontext);

/// Reports a text with fewer code points than `minLaenge` or more than `maxLaenge`; a limit below 1 is none.
PruefErgebnis pruefeTextLaenge(std::string_view text, int minLaenge, int maxLaenge, const FormatPruefKontext& kontext);

}  // namespace varnekrules_54_0
