/*
 * Names the strings that identify formal errors, so that code can refer to a constant instead of
 * repeating a literal. For errors of the predefined field types the key also takes part in finding
 * the text: `DefaultFehlerLookup` searches the catalogue by key and then by id, and throws when
 * the key is missing. Such a string must therefore agree with the `errorKey` in the catalogue,
 * letter for letter. Texts of runtime errors are stored by id alone, so their key has no influence
 * on which text is found. The views point to literals and stay valid for the whole run.
 */
#pragma once

#include <string_view>

namespace varnekrules_54_0 {

/// The rule name under which every formal error is reported.
inline constexpr std::string_view formalePruefung = "formalePruefung";

/// The keys that formal errors carry in place of a rule id.
namespace error_key {

// The keys are in alphabetical order, ignoring case; a new one is easiest to find again if it
// keeps to that.
inline constexpr std::string_view datumBereichAnfangVor1960 = "datumBereichAnfangVor1960";
inline constexpr std::string_view datumBereichDatumFalsch = "datumBereichDatumFalsch";
inline constexpr std::string_view datumBereichEndeNachVZPlusEins = "datumBereichEndeNachVZPlusEins";
inline constexpr std::string_view datumBereichEndeVorAnfang = "datumBereichEndeVorAnfang";
inline constexpr std::string_view datumBereichFormatFalsch = "datumBereichFormatFalsch";
inline constexpr std::string_view datumBereichNichtGueltig = "datumBereichNichtGueltig";
inline constexpr std::string_view datumBereichTrennerFehlt = "datumBereichTrennerFehlt";
inline constexpr std::string_view datumBereichUmfasstMehrAlsEinJahr = "datumBereichUmfasstMehrAlsEinJahr";
inline constexpr std::string_view datumFalsch = "datumFalsch";
inline constexpr std::string_view datumFormatFalsch = "datumFormatFalsch";
inline constexpr std::string_view falscheAnzahlIndices = "falscheAnzahlIndices";
inline constexpr std::string_view feldJaFalsch = "feldJaFalsch";
inline constexpr std::string_view feldJaNeinFalsch = "feldJaNeinFalsch";
inline constexpr std::string_view feldLeer = "feldLeer";
inline constexpr std::string_view feldUnbekannt = "feldUnbekannt";
inline constexpr std::string_view fuehrendesBlank = "fuehrendesBlank";
inline constexpr std::string_view keinUsbAngegeben = "keinUsbAngegeben";
// Some keys are English and others German. The spelling is part of the value, so making the
// language uniform would change what is reported and looked up.
inline constexpr std::string_view mandatoryField = "mandatoryField";
inline constexpr std::string_view nachfolgendesBlank = "nachfolgendesBlank";
inline constexpr std::string_view pflichtFeldNichtVorhanden = "pflichtFeldNichtVorhanden";
inline constexpr std::string_view pflichtFeldPruefung = "pflichtFeldPruefung";
inline constexpr std::string_view solitaryIndex = "solitaryIndex";
inline constexpr std::string_view stelligkeitZuLang = "stelligkeitZuLang";
inline constexpr std::string_view stringFalschesMuster = "stringFalschesMuster";
inline constexpr std::string_view stringMitNewline = "stringMitNewline";
inline constexpr std::string_view stringZuKurz = "stringZuKurz";
inline constexpr std::string_view stringZuLang = "stringZuLang";
// A key of its own beside `ungueltigeIDNummer`. The catalogue groups field-type texts by key
// first, so one id can have a different text under each of the two.
inline constexpr std::string_view testIDNummer = "testIDNummer";
inline constexpr std::string_view ungueltigeBIC = "ungueltigeBIC";
inline constexpr std::string_view ungueltigeBundesfinanzamtsnummer = "ungueltigeBundesfinanzamtsnummer";
inline constexpr std::string_view ungueltigeBundessteuernummer = "ungueltigeBundessteuernummer";
inline constexpr std::string_view ungueltigeDeutscheUStIDNr = "ungueltigeDeutscheUStIDNr";
inline constexpr std::string_view ungueltigeEmail = "ungueltigeEmail";
inline constexpr std::string_view ungueltigeIBAN = "ungueltigeIBAN";
// `ungueltigeIBAN` is a prefix of this key. The two stay apart only while keys are compared as
// whole strings, as the map in `FehlerKatalog` does; a test with `starts_with` would mix them up.
inline constexpr std::string_view ungueltigeIBANinternational = "ungueltigeIBANinternational";
inline constexpr std::string_view ungueltigeIDNummer = "ungueltigeIDNummer";
// Differs from the next key only in its ending. Ids are looked up within a single key, so the same
// id may lead to separate texts here and there.
inline constexpr std::string_view ungueltigesDatumMMJJ = "ungueltigesDatumMMJJ";
inline constexpr std::string_view ungueltigesDatumTTMMJJ = "ungueltigesDatumTTMMJJ";
inline constexpr std::string_view ungueltigesEinheitswertAktenzeichen = "ungueltigesEinheitswertAktenzeichen";
inline constexpr std::string_view ungueltigesLaenderkuerzel = "ungueltigesLaenderkuerzel";
inline constexpr std::string_view ungueltigesStrafAktenzeichen = "ungueltigesStrafAktenzeichen";
inline constexpr std::string_view ungueltigeSteuernummer = "ungueltigeSteuernummer";
inline constexpr std::string_view ungueltigeUStIDNr = "ungueltigeUStIDNr";
inline constexpr std::string_view ungueltigeWirtschaftsIdentifikationsnummer =
    "ungueltigeWirtschaftsIdentifikationsnummer";
// Differs from the key before it by the final "U" alone, so here too only a comparison of the
// whole string tells them apart.
inline constexpr std::string_view ungueltigeWirtschaftsIdentifikationsnummerU =
    "ungueltigeWirtschaftsIdentifikationsnummerU";
inline constexpr std::string_view uniqueIndex = "uniqueIndex";
inline constexpr std::string_view usbAngegebenBeiMaxUsbNull = "usbAngegebenBeiMaxUsbNull";
inline constexpr std::string_view wertNurLeerzeichen = "wertNurLeerzeichen";
inline constexpr std::string_view wertZuLang = "wertZuLang";
inline constexpr std::string_view zahlFalscheAnzahlNachkommastellen = "zahlFalscheAnzahlNachkommastellen";
inline constexpr std::string_view zahlHatDezimalTrenner = "zahlHatDezimalTrenner";
inline constexpr std::string_view zahlHatFuehrendeNullen = "zahlHatFuehrendeNullen";
inline constexpr std::string_view zahlHatUngueltigeZeichen = "zahlHatUngueltigeZeichen";
inline constexpr std::string_view zahlIstNull = "zahlIstNull";
inline constexpr std::string_view zahlMitPlus = "zahlMitPlus";
inline constexpr std::string_view zahlMitVorzeichen = "zahlMitVorzeichen";
inline constexpr std::string_view zahlNullEnthaeltVorzeichen = "zahlNullEnthaeltVorzeichen";
inline constexpr std::string_view zahlOhneDezimalTrenner = "zahlOhneDezimalTrenner";
inline constexpr std::string_view zahlZuGross = "zahlZuGross";
inline constexpr std::string_view zahlZuKlein = "zahlZuKlein";
inline constexpr std::string_view zahlZuKurz = "zahlZuKurz";
inline constexpr std::string_view zahlZuLang = "zahlZuLang";
inline constexpr std::string_view zahlZuvieleVorkommastellen = "zahlZuvieleVorkommastellen";
// The value starts with a capital letter, unlike the constant's name and the other keys. Lookup is
// case-sensitive, so take the constant and do not retype the key from its name.
inline constexpr std::string_view zeichenNichtImZeichensatz = "ZeichenNichtImZeichensatz";
inline constexpr std::string_view zuGrosseKontextnummer = "zuGrosseKontextnummer";
inline constexpr std::string_view zuGrosseLfdNummer = "zuGrosseLfdNummer";
inline constexpr std::string_view zuGrosserUsb = "zuGrosserUsb";
inline constexpr std::string_view zuGrosseZeile = "zuGrosseZeile";
inline constexpr std::string_view zuKleineKontextnummer = "zuKleineKontextnummer";
inline constexpr std::string_view zuKleineLfdNummer = "zuKleineLfdNummer";
inline constexpr std::string_view zuKleinerUsb = "zuKleinerUsb";
inline constexpr std::string_view zuKleineZeile = "zuKleineZeile";

}  // namespace error_key

}  // namespace varnekrules_54_0
