#include "kiwo2017/metadata/tables.h"

namespace tavo_kiwo_2017 {
namespace {

using varnekrules_54_0::DatumParameter;
using varnekrules_54_0::EnumerationParameter;
using varnekrules_54_0::JaParameter;
using varnekrules_54_0::MetaFeldDefinition;
using varnekrules_54_0::StringParameter;
using varnekrules_54_0::VordefiniertParameter;
using varnekrules_54_0::ZahlParameter;

constexpr StringParameter text(int maxLength) {
    return {.checkedMaxLaenge = maxLength, .minLaenge = 1, .maxLaenge = maxLength};
}

constexpr StringParameter houseNumber{
    .checkedMaxLaenge = 9,
    .minLaenge = 1,
    .maxLaenge = 9,
    .pattern = R"(\d+)",
    .fehlertext = "Das Feld '$Feld$' darf nur Ziffern enthalten.",
};

constexpr StringParameter postcode{
    .checkedMaxLaenge = 5,
    .minLaenge = 5,
    .maxLaenge = 5,
    .pattern = "[0-9]{5}",
    .fehlertext = "Das Feld '$Feld$' muss eine fünfstellige Zahl sein. Es sind nur die Ziffern (0-9) erlaubt.",
};

// The id of the software's manufacturer, alone or followed by five parts of at most 85 characters that each begin
// with "*"; a part may hold "*" itself. The value meets its pattern before its length is tested, and a pattern that
// let each part end at any "*" would try every way of cutting a long value of stars before it refused it. This one
// first asks for the four "*" that begin the other parts, then ends each part at the furthest "*" within its reach,
// and never goes back on a cut: no other cut leaves a shorter rest, and a cut that it did not need can be made at
// any of the "*" that the parts hold.
constexpr StringParameter manufacturer{
    .checkedMinLaenge = 5,
    .checkedMaxLaenge = 95,
    .minLaenge = 5,
    .maxLaenge = 95,
    .pattern = R"([0-9]{5}(?:\*(?=(?:[^*]*+\*){4})(?:(?>.{0,85}(?=\*))\*){0,4}+.{0,85})?)",
    .fehlertext = "Die Eingaben im Feld '$Feld$' entsprechen nicht den Vorgaben.",
};

constexpr ZahlParameter amount{
    .vorzeichenErlaubt = true,
    .vorkommastellen = 11,
    .nachkommastellen = 2,
    .maxNachkommastellen = 2,
    .minLaenge = 4,
    .checkedMaxLaenge = 15,
    .maxLaenge = 15,
    .geldbetrag = true,
};

constexpr ZahlParameter count{
    .vorkommastellen = 7,
    .nachkommastellen = 0,
    .maxNachkommastellen = 0,
    .minLaenge = 1,
    .checkedMaxLaenge = 7,
    .maxLaenge = 7,
};

constexpr DatumParameter date{.pattern = "yyyyMMdd", .zusatzPruefung = true};
constexpr DatumParameter year{.pattern = "yyyy", .zusatzPruefung = true};
constexpr JaParameter yes{.wertWahr = "1"};
constexpr VordefiniertParameter taxNumber{.minLaenge = 13, .maxLaenge = 13, .feldtyp = "Steuernummer"};

// clang-format off
constexpr std::string_view periodCodes[] = {
    "01", "02", "03", "04", "05", "06",
    "07", "08", "09", "10", "11", "12",
    "19",
    "41", "42", "43", "44",
};
constexpr std::string_view periodNames[] = {
    "Januar", "Februar", "März", "April", "Mai", "Juni",
    "Juli", "August", "September", "Oktober", "November", "Dezember",
    "Kalenderjahr",
    "I. Kalendervierteljahr", "II. Kalendervierteljahr", "III. Kalendervierteljahr", "IV. Kalendervierteljahr",
};
// clang-format on
constexpr EnumerationParameter period{
    .fehlertext =
        "Die im Feld '$Feld$' getätigte Eingabe ist ungültig. Gültige Eingaben sind: 01, 02, 03...12 bei monatlicher "
        "Abgabe, 41, 42, 43, 44 bei vierteljährlicher Abgabe bzw. 19 bei jährlicher Abgabe.",
    .values = periodCodes,
    .displayValues = periodNames,
};

// Number, unique name, path, format, EingefuegtKennzeichen, line on the paper form, {Sachbereich, Kennzahl}.
constexpr MetaFeldDefinition fields[] = {
    {0, "Erstellungsdatum", "/Anmeldungssteuern/Erstellungsdatum", date, "E"},

    {1, "Name_0", "/Anmeldungssteuern/DatenLieferant/Name", text(45), "E"},
    {2, "Strasse", "/Anmeldungssteuern/DatenLieferant/Strasse", text(30), "E"},
    {3, "PLZ_0", "/Anmeldungssteuern/DatenLieferant/PLZ", text(12), "E"},
    {4, "Ort_0", "/Anmeldungssteuern/DatenLieferant/Ort", text(30), "E"},
    {5, "Telefon_0", "/Anmeldungssteuern/DatenLieferant/Telefon", text(20), "E"},
    {6, "Email_0", "/Anmeldungssteuern/DatenLieferant/Email", text(70), "E"},

    {7, "Bezeichnung_0", "/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung", text(50)},
    {8, "Name_1", "/Anmeldungssteuern/Steuerfall/Berater/Name", text(60)},
    {9, "Vorname_0", "/Anmeldungssteuern/Steuerfall/Berater/Vorname", text(30)},
    {10, "Namensvorsatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namensvorsatz", text(20)},
    {11, "Namenszusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/Namenszusatz", text(20)},
    {12, "Str_0", "/Anmeldungssteuern/Steuerfall/Berater/Str", text(33)},
    {13, "Hausnummer_0", "/Anmeldungssteuern/Steuerfall/Berater/Hausnummer", houseNumber},
    {14, "HNrZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/HNrZusatz", text(15)},
    {15, "AnschriftenZusatz_0", "/Anmeldungssteuern/Steuerfall/Berater/AnschriftenZusatz", text(40)},
    {16, "Ort_1", "/Anmeldungssteuern/Steuerfall/Berater/Ort", text(34)},
    {17, "PLZ_1", "/Anmeldungssteuern/Steuerfall/Berater/PLZ", postcode},
    {18, "AuslandsPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/AuslandsPLZ", text(13)},
    {19, "Land_0", "/Anmeldungssteuern/Steuerfall/Berater/Land", text(20)},
    {20, "PostfachOrt_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachOrt", text(34)},
    {21, "Postfach_0", "/Anmeldungssteuern/Steuerfall/Berater/Postfach", text(10)},
    {22, "PostfachPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/PostfachPLZ", postcode},
    {23, "GKPLZ_0", "/Anmeldungssteuern/Steuerfall/Berater/GKPLZ", postcode},
    {24, "Telefon_1", "/Anmeldungssteuern/Steuerfall/Berater/Telefon", text(20)},
    {25, "Email_1", "/Anmeldungssteuern/Steuerfall/Berater/Email", text(70)},

    {26, "Name_2", "/Anmeldungssteuern/Steuerfall/Mandant/Name", text(60), "E"},
    {27, "Vorname_1", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname", text(30), "E"},
    {28, "MandantenNr", "/Anmeldungssteuern/Steuerfall/Mandant/MandantenNr", text(60), "E"},
    {29, "Bearbeiterkennzeichen", "/Anmeldungssteuern/Steuerfall/Mandant/Bearbeiterkennzeichen", text(20), "E"},

    {30, "Bezeichnung_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Bezeichnung", text(50)},
    {31, "Name_3", "/Anmeldungssteuern/Steuerfall/Unternehmer/Name", text(60)},
    {32, "Vorname_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Vorname", text(30)},
    {33, "Namensvorsatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namensvorsatz", text(20)},
    {34, "Namenszusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Namenszusatz", text(20)},
    {35, "Str_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Str", text(33)},
    {36, "Hausnummer_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Hausnummer", houseNumber},
    {37, "HNrZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/HNrZusatz", text(15)},
    {38, "AnschriftenZusatz_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AnschriftenZusatz", text(40)},
    {39, "Ort_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Ort", text(34)},
    {40, "PLZ_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/PLZ", postcode},
    {41, "AuslandsPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/AuslandsPLZ", text(13)},
    {42, "Land_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Land", text(20)},
    {43, "PostfachOrt_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachOrt", text(34)},
    {44, "Postfach_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/Postfach", text(10)},
    {45, "PostfachPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/PostfachPLZ", postcode},
    {46, "GKPLZ_1", "/Anmeldungssteuern/Steuerfall/Unternehmer/GKPLZ", postcode},
    {47, "Telefon_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Telefon", text(20)},
    {48, "Email_2", "/Anmeldungssteuern/Steuerfall/Unternehmer/Email", text(70)},

    {49, "Jahr", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Jahr", year},
    {50, "Zeitraum", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Zeitraum", period},
    {51, "Steuernummer", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Steuernummer", taxNumber},
    {52, "Kz09", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz09", manufacturer, "E", "", {"11", "9"}},
    {53, "Kz10", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz10", yes, "S", "1", {"11", "10"}},
    {54, "Kz23", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz23", yes, "", "37", {"11", "23"}},
    {55, "Kz23_Begruendung", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz23_Begruendung", text(180), "", "38"},
    {56, "Kz26", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz26", yes, "", "36", {"11", "26"}},
    {57, "Kz29", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz29", yes, "", "34", {"11", "29"}},
    {58, "Kz33", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz33", amount, "", "21", {"11", "33"}},
    {59, "Kz41", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz41", amount, "", "18", {"11", "41"}},
    {60, "Kz42", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz42", amount, "", "17", {"11", "42"}},
    {61, "Kz43", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz43", amount, "", "20", {"11", "43"}},
    {62, "Kz44", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz44", amount, "", "19", {"11", "44"}},
    {63, "Kz47", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz47", amount, "", "24", {"11", "47"}},
    {64, "Kz48", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz48", amount, "", "22", {"11", "48"}},
    {65, "Kz49", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz49", amount, "", "23", {"11", "49"}},
    {66, "Kz61", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz61", amount, "", "25", {"11", "61"}},
    {67, "Kz62", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz62", amount, "", "26", {"11", "62"}},
    {68, "Kz63", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz63", amount, "", "27", {"11", "63"}},
    {69, "Kz64", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz64", amount, "", "27", {"11", "64"}},
    {70, "Kz65", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz65", amount, "", "27", {"11", "65"}},
    {71, "Kz66", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz66", amount, "", "27", {"11", "66"}},
    {72, "Kz67", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz67", amount, "", "27", {"11", "67"}},
    {73, "Kz68", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz68", amount, "", "27", {"11", "68"}},
    {74, "Kz70", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz70", amount, "", "27", {"11", "70"}},
    {75, "Kz72", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz72", amount, "", "27", {"11", "72"}},
    {76, "Kz73", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz73", amount, "", "27", {"11", "73"}},
    {77, "Kz74", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz74", amount, "", "27", {"11", "74"}},
    {78, "Kz78", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz78", amount, "", "27", {"11", "78"}},
    {79, "Kz83", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz83", amount, "", "32", {"11", "83"}},
    {80, "Kz86", "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz86", count, "S", "2", {"11", "86"}},
};

}  // namespace

constinit const std::span<const MetaFeldDefinition> feldDefinitionen = fields;

}  // namespace tavo_kiwo_2017
