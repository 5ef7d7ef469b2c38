#pragma once

#include <memory>

#include "rules/meta/model/meta_datenart_vz_app.h"

// A made-up data type with all that the 2017 return lacks: repetition, sub-areas, keyed groups, annotations and every
// kind of format. Its year is 2020 and its decimal separator ".".

namespace varnekrules_54_0::test {

namespace sample {

inline constexpr AnnotationDefinition rootAnnotations[] = {{"RABE_DV"}, {"Hinweis", "Datenart"}};
inline constexpr AnnotationDefinition betriebAnnotations[] = {{"KEINE_RABE_NUTZDATEN_FELDER"}, {"Hinweis", "Vordruck"}};
inline constexpr AnnotationDefinition idNrAnnotations[] = {{"KEINE_RABE_NUTZDATEN_FELDER"}, {"Hinweis", "Feld"}};

inline constexpr DatenartDefinition datenart{
    .namePart = "54.0.1",
    .datenart = "Muster",
    .vz = 2020,
    .startYear = 2020,
    .appVersion = "20",
    .anwendung = "tavo",
    .version = "1.0",
    .vzBasiert = true,
    .qXMLRootElementName = "Muster",
    .anhaengeVersion = "1",
    .anhaengeNamespace = "http://example.org/muster/anhaenge",
    .q47dv = true,
    .annotations = rootAnnotations,
};

inline constexpr MetaContainerDefinition container[] = {
    {"/Antrag"},
    {"/Antrag/Person"},
    {"/Antrag/Posten", 5, "PostenNr"},  // keyed by a number
    {"/Antrag/Partner", 2, "Rolle"},    // keyed by an enumeration with a default
    {"/Kind", 4},
    {"/Kind/Betreuung", 3},
    {"/Kind/Betreuung/Zahlung", 2},
    {.pfadName = "/Betrieb", .maxIndex = 2, .maxUSB = 5, .annotations = betriebAnnotations},
    {"/Betrieb/Filiale", 3},
};

inline constexpr StringParameter text{.checkedMaxLaenge = 30, .maxLaenge = 30};
inline constexpr StringParameter lines{.checkedMaxLaenge = 100, .maxLaenge = 100, .newlinesErlaubt = true};
inline constexpr StringParameter unchecked{.ohneInhaltspruefung = true};
inline constexpr StringParameter postcode{-1, 5, 5, 5, "[0-9]{5}", "'$Feld.Wert$' in '$Feld$' ist keine Postleitzahl."};
/// With sign and exactly two decimals.
inline constexpr ZahlParameter amount{true, true, false, 11, 2, 2, -1, 4, 15, 15, true};
/// Without sign or decimals.
inline constexpr ZahlParameter count{false, true, false, 7, 0, 0, -1, 1, 7, 7};
/// Without sign or decimals, but with leading zeros.
inline constexpr ZahlParameter key{false, true, true, 4, 0, 0, -1, 1, 4, 4};
inline constexpr DatumParameter date{"dd.MM.yyyy", true};
inline constexpr DatumBereichParameter range{"dd.MM.yyyy", true, "-"};

inline constexpr std::string_view roles[] = {"A", "B"};
inline constexpr std::string_view roleNames[] = {"Person A", "Person B"};
inline constexpr EnumerationParameter role{.values = roles, .displayValues = roleNames, .sValue = "A"};

inline constexpr std::string_view faiths[] = {"ev", "rk", "ohne"};
inline constexpr std::string_view faithNames[] = {"evangelisch", "römisch-katholisch", "keine"};
inline constexpr std::string_view faithColumns[] = {"Satz", "Art"};
inline constexpr std::string_view faithTexts[] = {"9", "Kirche", "8", "Kirche", "0", "keine"};
inline constexpr EnumerationParameter faith{"'$Feld$' nennt keine Religion.", faiths, faithNames, faithColumns,
                                            faithTexts};

inline constexpr std::string_view jobs[] = {"Bäcker", "Maler"};

/// The table behind the field "Staat".
inline constexpr std::string_view staatenCsv =
    "Staat;Staat_Display;Staat.Waehrung;Erdteil;EU\n"
    "DE;Deutschland;EUR;Europa;ja\n"
    "FR;Frankreich;EUR;Europa;ja\n"
    "CH;Schweiz;CHF;Europa;nein\n"
    "JP;Japan;JPY;Asien;nein\n";
inline constexpr std::string_view staatCategories[] = {"Erdteil", "EU"};

inline constexpr SbKzDefinition lohnRows[] = {{"47", "110", {1}}, {"48", "110", {2}}};
inline constexpr SbKzDefinition kindergeldRows[] = {{"36", "15", {1, 1}}, {"37", "15", {2, 1}}};
inline constexpr int kindergeldRepetition[] = {1};

// clang-format off
inline constexpr MetaFeldDefinition felder[] = {
    // Indices: LfdNummer (1), Zeile
    {0, "Titel", "/Antrag/Titel", text, "E"},
    {1, "Betrag", "/Antrag/Betrag", amount, "", "7", {"11", "83"}},
    {2, "Anzahl", "/Antrag/Anzahl", count},
    {3, "Datum", "/Antrag/Datum", date},
    {4, "Jahr", "/Antrag/Jahr", DatumParameter{"yyyy", true}},
    {5, "Monat", "/Antrag/Monat", DatumParameter{"MM.yyyy", true}},
    {6, "Stichtag", "/Antrag/Stichtag", DatumParameter{"dd.MM"}},
    {7, "Uhrzeit", "/Antrag/Uhrzeit", DatumParameter{"HH:mm:ss"}},
    {8, "Zeitraum", "/Antrag/Zeitraum", range},
    {9, "Saison", "/Antrag/Saison", DatumBereichParameter{"dd.MM", false, "-", YearCrossing::EndInNextYear}},
    {10, "Berichtigt", "/Antrag/Berichtigt", JaParameter{"1"}},
    {11, "Einverstanden", "/Antrag/Einverstanden", JaNeinParameter{"J", "N"}},
    {12, "Anlage", "/Antrag/Anlage", unchecked},
    {.nummer = 13, .uniqueName = "Bemerkung", .pfadName = "/Antrag/Bemerkung", .format = lines, .maxZeile = 3},
    {.nummer = 14, .uniqueName = "Notiz", .pfadName = "/Antrag/Notiz", .format = text, .transientField = true},

    // Indices: 1, 1, 1
    {.nummer = 15, .uniqueName = "Name_0", .pfadName = "/Antrag/Person/Name", .format = text,
     .explicitlyMandatory = true, .requiredText = "Bitte geben Sie '$<fieldName>$' an."},
    {16, "PLZ", "/Antrag/Person/PLZ", postcode},
    {17, "Geburtsdatum_0", "/Antrag/Person/Geburtsdatum", DatumParameter{"dd.MM.yyyy", true, Teilbekanntheit::JahrOptional}},
    {.nummer = 18, .uniqueName = "IdNr", .pfadName = "/Antrag/Person/IdNr",
     .format = VordefiniertParameter{11, 11, "IDNr"}, .annotations = idNrAnnotations},
    {19, "Steuernummer", "/Antrag/Person/Steuernummer", VordefiniertParameter{13, 13, "Steuernummer"}},
    {20, "Email", "/Antrag/Person/Email", VordefiniertParameter{7, 20, "EMail"}},
    {21, "Religion", "/Antrag/Person/Religion", faith},
    {22, "Beruf", "/Antrag/Person/Beruf", OffeneEnumerationParameter{10, jobs}},
    {23, "Staat", "/Antrag/Person/Staat", TabellenEnumerationParameter{"", "Staaten", "Staat", staatCategories}},

    // Indices: 1, Posten (5), 1
    {.nummer = 24, .uniqueName = "PostenNr", .pfadName = "/Antrag/Posten/PostenNr", .format = key, .indexField = true},
    {25, "PostenBetrag", "/Antrag/Posten/PostenBetrag", amount},
    {26, "PostenText", "/Antrag/Posten/PostenText", text},

    // Indices: 1, Partner (2), 1
    {.nummer = 27, .uniqueName = "Rolle", .pfadName = "/Antrag/Partner/Rolle", .format = role, .indexField = true},
    {.nummer = 28, .uniqueName = "Lohn", .pfadName = "/Antrag/Partner/Lohn", .format = amount, .sbKz = {lohnRows},
     .indexFieldRequired4SbKzQuery = "/Antrag/Partner/Rolle"},

    // Indices: Kind (4), then Betreuung (3), then Zahlung (2), and the Zeile
    {29, "Name_1", "/Kind/Name", text},
    {30, "Geburtsdatum_1", "/Kind/Geburtsdatum", date},
    {.nummer = 31, .uniqueName = "Kindergeld", .pfadName = "/Kind/Kindergeld", .format = amount,
     .sbKz = {kindergeldRows}, .maxZeile = 2, .sbKzRepetition1 = kindergeldRepetition},
    {32, "Einrichtung", "/Kind/Betreuung/Einrichtung", text},
    {33, "Dauer", "/Kind/Betreuung/Dauer", range},
    {34, "Kosten", "/Kind/Betreuung/Kosten", amount},
    {35, "Zahltag", "/Kind/Betreuung/Zahlung/Zahltag", date},
    {.nummer = 36, .uniqueName = "Rate", .pfadName = "/Kind/Betreuung/Zahlung/Rate", .format = amount, .maxZeile = 2},

    // In up to five sub-areas. Indices: Betrieb (2), then Filiale (3), and the Zeile
    {37, "BetriebNr", "/Betrieb/BetriebNr", count},
    {38, "Firma", "/Betrieb/Firma", text},
    {39, "Gewinn", "/Betrieb/Gewinn", amount},
    {40, "Umsatz", "/Betrieb/Filiale/Umsatz", amount},
};
// clang-format on

/// Line feed, carriage return, printable ASCII, the upper half of Latin-1 from "À" on, and the euro sign.
inline constexpr char32_t zeichensatz[] = {0x0A, 0x0A, 0x0D, 0x0D, 0x20, 0x7E, 0xC0, 0xFF, 0x20AC, 0x20AC};

/// Holds "Staaten".
const ITableCache& tables();

}  // namespace sample

/// A text as a zlib stream.
std::string deflated(std::string_view text);

enum class SampleVariant {
    Standard,
    UsbIndexFeld,  ///< "/Betrieb/BetriebNr" numbers the sub-areas.
    OhneQ47DV,
};

/// A root of one's own over the sample's fields, for a test that changes the record or gives it a reader or writer.
std::unique_ptr<MetaDatenartVZApp> makeSampleDatenart(
    const DatenartDefinition& datenart = sample::datenart,
    std::span<const MetaContainerDefinition> container = sample::container);

/// The shared root of a variant.
const MetaDatenartVZApp& sampleDatenart(SampleVariant variant = SampleVariant::Standard);

inline const IMetaDataValidierung& sampleView(SampleVariant variant = SampleVariant::Standard) {
    return sampleDatenart(variant).getMetaDataValidierung();
}

}  // namespace varnekrules_54_0::test
