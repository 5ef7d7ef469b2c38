/*
 * Builds the rules that compare fields with one another or with the assessment period. Each
 * builder prepares its field templates once, captures them by value in a condition, and pairs that
 * condition with a definition. A condition returns true when the return is to be reported, so the
 * comparisons look for the mismatch and not for the match. The two sum rules build on each other:
 * Kz48 is checked against its parts and is then itself a part of Kz83.
 */
#include "kiwo2017/rules/groups.h"

namespace tavo_kiwo_2017 {
namespace {

// Shared by the two rules on Kz48, so that the same entries which make it mandatory also cause its
// sum to be checked.
std::vector<IdentifierTemplate> partsOfKz48() {
    return fields({"Kz33", "Kz41", "Kz42", "Kz43", "Kz44"});
}

// Attached to the tax case and not to the wage-tax return, because the three containers it asks
// about lie directly within the tax case.
Rule mvk_Kiwo_Laenge_Kz09() {
    const std::vector senders{container("/Anmeldungssteuern/Steuerfall/Berater"),
                              container("/Anmeldungssteuern/Steuerfall/Mandant"),
                              container("/Anmeldungssteuern/Steuerfall/Unternehmer")};
    const auto kz09 = field("Kz09");
    const auto condition = [=](Run run, State at) {
        // One of the three containers is enough to require five characters: "12345" then passes
        // and "1234567" is reported. Without them the length does not matter.
        return mayHold(run.anyFieldPresent(at, senders)) && mayHold(run.lengthValue(at, kz09), NotEqual, Number(5));
    };
    return {{steuerfall, "Kiwo_Laenge_Kz09", "150085046", "Kz09",
             "Wenn Angaben zu den Bereichen Unternehmer, Berater, Mandanten gemacht wurden, darf das Feld "
             "'$Kz09@-2@1@1@1@1$' ausschließlich die 5-stellige HerstellerID beinhalten."},
            condition};
}

Rule mvk_Kiwo_Jahr_gleich_VZ() {
    const auto jahr = field("Jahr");
    // Capturing by value is essential, since the condition runs long after this function's locals
    // are gone.
    const auto condition = [=](Run run, State at) {
        return mayHold(run.allFieldsPresent(at, jahr)) &&
               mayHold(run.compareDates(NotEqual, run.dateValue(at, jahr), run.veranlagungszeitraumDate()));
    };
    return {{lohnsteueranmeldung, "Kiwo_Jahr_gleich_VZ", "150085047", "Jahr",
             "Das Jahr muss dem Veranlagungszeitraum entsprechen."},
            condition};
}

Rule mvk_Kiwo_Kz48_Summenplausi() {
    const auto kz48 = field("Kz48");
    const auto parts = partsOfKz48();
    // Together with the deductions these must be exactly the fields of `partsOfKz48`; a part added
    // there alone would trigger the check without entering the sum.
    const auto taxes = fields({"Kz41", "Kz42", "Kz44"});
    const auto deductions = fields({"Kz33", "Kz43"});
    const auto condition = [=](Run run, State at) {
        // A missing Kz48 is the next rule's concern, and without any part there is nothing to
        // compare with.
        if (!mayHold(run.allFieldsPresent(at, kz48)) || !mayHold(run.anyFieldPresent(at, parts))) {
            return false;
        }
        // Separate statements fix the order of reading: Kz48, the deductions, then the taxes. As
        // arguments of one call they would be read in an unspecified order.
        const Number given = run.numberValue(at, kz48);
        const Number deducted = run.sumOf(at, deductions);
        // With Kz41 = 100, Kz42 = 500 and Kz43 = 50, Kz48 must be 550.
        return mayHold(given, NotEqual, run.sumOf(at, taxes) - deducted);
    };
    return {
        {lohnsteueranmeldung, "Kiwo_Kz48_Summenplausi", "150085066", "Kz48",
         "Der angegebene Betrag der verbleibenden Lohnsteuer stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
        condition};
}

Rule mvk_Kiwo_Kz48_BedingtesPflichtfeld() {
    const auto kz48 = field("Kz48");
    const auto parts = partsOfKz48();
    const auto condition = [=](Run run, State at) {
        return mayHold(run.anyFieldPresent(at, parts)) && mayHold(run.noFieldPresent(at, kz48));
    };
    return {{lohnsteueranmeldung, "Kiwo_Kz48_BedingtesPflichtfeld", "150085075", "Kz48",
             "Es wurden Angaben zur Lohnsteuer oder zur pauschalen Lohnsteuer, zum an Arbeitnehmer ausgezahlten "
             "Kindergeld oder zum Kürzungsbetrag für Besatzungsmitglieder von Handelsschiffen getätigt. Bitte geben "
             "Sie auch die verbleibende Lohnsteuer (Feld '$Kz48@-2@1@1@1@1$') an."},
            condition};
}

Rule mvk_Kiwo_Kz83_Summenplausi() {
    const auto kz83 = field("Kz83");
    // Kz48 stands here for the wage tax as a whole. Listing Kz41 or Kz42 as well would count them
    // twice.
    const auto parts = fields({"Kz47", "Kz48", "Kz49", "Kz61", "Kz62", "Kz63", "Kz64", "Kz65", "Kz66", "Kz67", "Kz68",
                               "Kz70", "Kz72", "Kz73", "Kz74", "Kz78"});
    const auto condition = [=](Run run, State at) {
        // With Kz48 = 550, Kz49 = 30 and Kz61 = 40, a total of 620 passes and any other is
        // reported.
        return mayHold(run.allFieldsPresent(at, kz83)) && mayHold(run.anyFieldPresent(at, parts)) &&
               mayHold(run.numberValue(at, kz83), NotEqual, run.sumOf(at, parts));
    };
    return {{lohnsteueranmeldung, "Kiwo_Kz83_Summenplausi", "150085067", "Kz83",
             "Der angegebene Gesamtbetrag stimmt rechnerisch nicht mit den Einzelbeträgen überein."},
            condition};
}

Rule mvk_Kiwo_Kz23_Begr_Gemeinsam() {
    const auto markAndReason = fields({"Kz23", "Kz23_Begruendung"});
    // Holds when one of the two is given without the other; both or neither is fine.
    const auto condition = [=](Run run, State at) { return mayHold(run.fieldsPartlyPresent(at, markAndReason)); };
    return {{lohnsteueranmeldung, "Kiwo_Kz23_Begr_Gemeinsam", "150085079", "Kz23_Begruendung",
             "Es wurde im Feld $Kz23@-2@1@1@1@1$ angegeben, dass noch weitere oder abweichende Angaben oder "
             "Sachverhalte zu berücksichtigen sind. Im Feld $Kz23_Begruendung@-2@1@1@1@1$ wurden jedoch keine Angaben "
             "gemacht oder umgekehrt."},
            condition};
}

}  // namespace

RuleGroup plausibilityRules() {
    return groupOf({mvk_Kiwo_Laenge_Kz09(), mvk_Kiwo_Jahr_gleich_VZ(), mvk_Kiwo_Kz48_Summenplausi(),
                    mvk_Kiwo_Kz48_BedingtesPflichtfeld(), mvk_Kiwo_Kz83_Summenplausi(),
                    mvk_Kiwo_Kz23_Begr_Gemeinsam()});
}

}  // namespace tavo_kiwo_2017
