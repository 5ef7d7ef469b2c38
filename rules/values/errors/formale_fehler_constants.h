/*
 * Numbers the failures that a check can report, with 0 for none, and publishes how many there are.
 * The values are written out and run from 1 to 97 without a gap, so the highest value and the
 * count are the same number: an entry appended as 98 needs the count raised to 98 too. The
 * compiler accepts a number used twice, so uniqueness rests on whoever edits the list. The struct
 * holds no state and only makes the enumeration a member type, for a class that names it or
 * derives from it. The enumeration is scoped, so using an error as an index takes a cast.
 */
#pragma once

namespace varnekrules_54_0 {

/// The errors that the runtime's own checks find. Each has its text in fehler_katalog.json.
enum class RuntimeFormalErrorEnum {
    // Zero, so a value-initialized `RuntimeFormalErrorEnum{}` means no error.
    KeinFehler = 0,

    // Numbers
    ZahlNichtGanzzahlig = 1,
    ZahlFormatOhneVorzeichen = 2,
    ZahlFormatMitVorzeichen = 3,
    ZahlNachkommastellenVonBis = 4,
    ZahlKeineZahl = 5,
    ZahlStelligkeitZuLang = 6,
    ZahlMitVorzeichen = 7,
    ZahlMitPlus = 8,
    ZahlHatDezimalTrenner = 9,
    ZahlNullEnthaeltVorzeichen = 10,
    ZahlZuvieleVorkommastellen = 11,
    ZahlZuvieleVorkommastellenMitVorzeichen = 12,
    ZahlZuvieleStellen = 13,
    ZahlZuvieleStellenMitVorzeichen = 14,
    ZahlNichtGroesserNull = 15,
    ZahlNichtUngleichNull = 16,
    ZahlHatFuehrendeNullen = 17,
    ZahlZuKurz = 18,
    ZahlZuLang = 19,
    ZahlZuKlein = 20,
    ZahlZuGross = 21,

    // Amounts without cents
    OhneCentFormatOhneVorzeichen = 22,
    OhneCentFormatMitVorzeichen = 23,
    OhneCentMitVorzeichen = 24,
    OhneCentMitPlus = 25,
    OhneCentNullEnthaeltVorzeichen = 26,
    OhneCentZuvieleStellen = 27,
    OhneCentZuvieleStellenMitVorzeichen = 28,
    OhneCentHatFuehrendeNullen = 29,
    OhneCentZuKurz = 30,
    OhneCentZuLang = 31,
    OhneCentZuKlein = 32,
    OhneCentZuGross = 33,

    // Amounts with cents
    MitCentFormatOhneVorzeichen = 34,
    // The entries of this block stand 12 above their counterparts in the block before, in the same
    // order: 23 there is 35 here.
    MitCentFormatMitVorzeichen = 35,
    MitCentMitVorzeichen = 36,
    MitCentMitPlus = 37,
    MitCentNullEnthaeltVorzeichen = 38,
    MitCentZuvieleVorkommastellen = 39,
    MitCentZuvieleVorkommastellenMitVorzeichen = 40,
    MitCentHatFuehrendeNullen = 41,
    MitCentZuKurz = 42,
    MitCentZuLang = 43,
    MitCentZuKlein = 44,
    MitCentZuGross = 45,

    // Texts, yes and no
    StringZuKurz = 46,
    StringZuLang = 47,
    StringMitNewline = 48,
    FeldJaNeinFalsch = 49,
    FeldJaFalsch = 50,

    // Dates
    DatumFormatFalsch = 51,
    DatumVor1583 = 52,
    DatumVor1900 = 53,
    DatumTagFalsch = 54,
    DatumMonatFalsch = 55,
    DatumKeinSchaltjahr = 56,

    // Partly known dates: "unbekannt" is "00" or "0000", "Null" a single "0"
    MonatUnbekannt = 57,
    MonatNullStattAngabe = 58,
    JahrUnbekannt = 59,
    MonatUnbekanntTagBekannt = 60,
    MonatNullTagBekannt = 61,
    JahrUnbekanntRestBekannt = 62,
    MonatNullTagUnbekannt = 63,
    TagNull = 64,
    TagNullMonatUnbekannt = 65,
    MonatNullJahrUnbekannt = 66,

    // Date ranges
    DatumBereichFormatFalsch = 67,
    DatumBereichNichtGueltig = 68,
    // From here on the offset to the single dates is 17: 52 becomes 69.
    DatumBereichVor1583 = 69,
    DatumBereichVor1900 = 70,
    // The three start errors keep the order of 54 to 56, and the three end errors follow 3 higher,
    // so 71 pairs with 74.
    StartdatumTagFalsch = 71,
    StartdatumMonatFalsch = 72,
    StartdatumKeinSchaltjahr = 73,
    EnddatumTagFalsch = 74,
    EnddatumMonatFalsch = 75,
    EnddatumKeinSchaltjahr = 76,

    // Field specifications and values of any format
    ZuKleineLfdNummer = 77,
    ZuGrosseLfdNummer = 78,
    ZuKleineZeile = 79,
    ZuGrosseZeile = 80,
    ZuKleinerUsb = 81,
    ZuGrosserUsb = 82,
    KeinUsbAngegeben = 83,
    UsbAngegebenBeiMaxUsbNull = 84,
    FeldLeer = 85,
    WertZuLang = 86,
    FuehrendesBlank = 87,
    NachfolgendesBlank = 88,
    FeldUnbekannt = 89,
    ZeichenNichtImZeichensatz = 90,
    FalscheAnzahlIndices = 91,
    ZuKleineKontextnummer = 92,
    ZuGrosseKontextnummer = 93,
    MandatoryField = 94,
    UniqueIndex = 95,
    SolitaryIndex = 96,

    // Enumerations
    EnumerationWertUngueltig = 97,
};

/// Brings the runtime errors into the scope of a lookup.
struct IFormaleFehlerConstants {
    using RuntimeFormalErrorEnum = varnekrules_54_0::RuntimeFormalErrorEnum;

    /// How many errors there are, `KeinFehler` apart.
    static constexpr int runtimeFormalErrorCount = 97;
};

}  // namespace varnekrules_54_0
