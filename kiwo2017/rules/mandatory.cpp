/*
 * Builds the rules that report a missing entry. Both helpers turn a definition into a rule whose
 * condition holds when none of the required fields is present: one takes the list of fields, the
 * other derives it from the definition. The group then lists the rules by container, from the form
 * through the supplier of the data to the wage-tax return itself, and they run in that order.
 */
#include "kiwo2017/rules/groups.h"

namespace tavo_kiwo_2017 {
namespace {

/// Reports when none of the fields is given. A value that the formal check refused counts as given.
Rule mandatory(const RuleDefinition& definition, std::initializer_list<std::string_view> oneOf) {
    // The templates are built here and kept by the closure. The list itself could not be captured,
    // because its elements live no longer than the call that passes them.
    return {definition,
            [required = fields(oneOf)](Run run, State at) { return mayHold(run.noFieldPresent(at, required)); }};
}

// The usual case, in which the field that must be given is also the one at which its absence is
// reported.
Rule mandatory(const RuleDefinition& definition) {
    return mandatory(definition, {definition.reportedField});
}

}  // namespace

// Twelve of the thirteen rules require their reported field. The exception is
// "Kiwo_LoSt_Pflichtfeld", which is satisfied by any one of Kz41, Kz42 and Kz44 but reports at
// Kz42: a return with just Kz41 passes.
RuleGroup mandatoryRules() {
    return groupOf({
        mandatory({anmeldungssteuern, "Erstellungsdatum_Pflichtfeld", "150085069", "Erstellungsdatum",
                   "Das Erstellungsdatum ist ein Pflichtfeld."}),
        mandatory({datenLieferant, "Name_Pflichtfeld", "150085070", "Name_0",
                   "Bitte machen Sie Angaben im Feld '$Name_0@-2@1@1@1$'."}),
        mandatory({datenLieferant, "Strasse_Pflichtfeld", "150085071", "Strasse",
                   "Bitte machen Sie Angaben im Feld '$Strasse@-2@1@1@1$'."}),
        mandatory({datenLieferant, "PLZ_Pflichtfeld", "150085074", "PLZ_0",
                   "Bitte machen Sie Angaben im Feld '$PLZ_0@-2@1@1@1$'."}),
        mandatory({datenLieferant, "Ort_Pflichtfeld", "150085072", "Ort_0",
                   "Bitte machen Sie Angaben im Feld '$Ort_0@-2@1@1@1$'."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Zeitraum_Pflichtfeld", "150085037", "Zeitraum",
                   "Bitte machen Sie Angaben zum Anmeldungszeitraum."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Steuernummer_Pflichtfeld", "150085044", "Steuernummer",
                   "Bitte machen Sie Angaben im Feld '$Steuernummer@-2@1@1@1@1$'."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Jahr_Pflichtfeld", "150085073", "Jahr",
                   "Bitte machen Sie Angaben im Feld '$Jahr@-2@1@1@1@1$'."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Kz09_Pflichtfeld", "150085045", "Kz09",
                   "Die Kennziffer 09 ist ein Pflichtfeld."}),
        mandatory({lohnsteueranmeldung, "Kiwo_LoSt_Pflichtfeld", "150085068", "Kz42",
                   "Die Lohnsteuer (Feld '$Kz42@-2@1@1@1@1$') oder pauschale Lohnsteuer (Feld '$Kz41@-2@1@1@1@1$' oder "
                   "'$Kz44@-2@1@1@1@1$') fehlt."},
                  {"Kz41", "Kz42", "Kz44"}),
        mandatory({lohnsteueranmeldung, "Kiwo_Kz49_Soli_Pflichtfeld", "150085063", "Kz49",
                   "Bitte machen Sie Angaben zum Solidaritätszuschlag."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Kz83_Gesamtbetrag_Pflichtfeld", "150085064", "Kz83",
                   "Bitte machen Sie Angaben im Feld '$Kz83@-2@1@1@1@1$'."}),
        mandatory({lohnsteueranmeldung, "Kiwo_Kz86_AnzahlAN_Pflichtfeld", "150085062", "Kz86",
                   "Bitte machen Sie Angaben im Feld'$Kz86@-2@1@1@1@1$'."}),
    });
}

}  // namespace tavo_kiwo_2017
