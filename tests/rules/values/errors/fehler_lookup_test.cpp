#include "rules/values/errors/fehler_lookup.h"

#include <gtest/gtest.h>

#include "rules/values/errors/error_keys.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum RuntimeFormalErrorEnum;

const DefaultFehlerLookup& lookup = DefaultFehlerLookup::shared();

TEST(FehlerLookup, GivesFormalTextsWithTheirTokens) {
    const struct {
        RuntimeFormalErrorEnum id;
        const char* text;
    } cases[] = {
        {KeinFehler, ""},
        {FeldLeer, "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein."},
        {EnumerationWertUngueltig, "Das Feld '$Feld$' enthält einen ungültigen Wert."},
        {FalscheAnzahlIndices,
         "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
         "<numberOfIndicesExpected> Indices erwartet."},
        {ZuGrosseKontextnummer,
         "Die Instanznummer für Kontext '<groupName>' wurde mit <groupIndexSpecified> spezifiziert, es sind aber "
         "maximal <maxGroupIndex> erlaubt."},
        {SolitaryIndex,
         "Sie haben angegeben, dass Sie Angaben für '$<fieldName>.Value$' machen möchten, haben aber außer der "
         "Angabe im Feld '$<fieldName>$' keine weiteren Angaben getätigt."},
        {ZahlFormatOhneVorzeichen,
         "Das Feld '$<fieldName>$' muss vom Format '0<decimalSeparator><zeros>' mit genau <numberOfDecimalPlaces> "
         "Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {MitCentFormatMitVorzeichen,
         "Feld '$<fieldName>$': Geldbeträge müssen vom Format '0<decimalSeparator>00' oder '-0<decimalSeparator>00' "
         "mit genau 2 Nachkommastellen sein. Leerzeichen oder <decimalSeparatorInvalid> sind nicht zulässig."},
        {ZahlMitPlus,
         "Feld '$<fieldName>$': Unzulässiges Vorzeichen. Der Wert 0 sowie positive Werte müssen ohne Vorzeichen "
         "eingetragen werden."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(lookup.getFormalFehlertext(c.id), c.text) << static_cast<int>(c.id);
    }
    for (const int id : {98, -1}) {
        EXPECT_EQ(thrownMessage([&] { lookup.getFormalFehlertext(RuntimeFormalErrorEnum{id}); }),
                  "Unbekannte fehlerId '" + std::to_string(id) + "'\n");
    }
}

TEST(FehlerLookup, ChoosesAFieldTypeTextByKeyAndId) {
    EXPECT_EQ(lookup.getFeldtypFehlertext("unbekannt", FehlerIds::keinFehler), "");
    EXPECT_EQ(lookup.getFeldtypFehlertext(error_key::ungueltigeSteuernummer, FehlerIds::steuernummerBezirk),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_TRUE(lookup.getFeldtypFehlertext(error_key::ungueltigeDeutscheUStIDNr, FehlerIds::deutscheUstIdNrLaenge)
                    .ends_with("genau 9 Ziffern enthalten."));
    EXPECT_EQ(thrownMessage([] { lookup.getFeldtypFehlertext(error_key::ungueltigeIBAN, 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_EQ(thrownMessage([] { lookup.getFeldtypFehlertext("unbekannt", 601); }),
              "Unbekannte Kombination aus errorKey 'unbekannt' und fehlerId '601'\n");
    EXPECT_EQ(lookup.getFeldtypFehlertext(error_key::testIDNummer, FehlerIds::idNrTestnummer),
              "Feld '$<fieldName>$' ist eine Test-Identifikationsnummer und nur für den Testbetrieb zugelassen.");
    EXPECT_EQ(lookup.getFeldtypFehlertext(error_key::ungueltigeIDNummer, FehlerIds::idNrTestnummer),
              "Feld '$<fieldName>$': Ungültige Identifikationsnummer.");
}

TEST(UtilFehlerLookup, DropsOnlyALeadInWithAColon) {
    const UtilFehlerLookup util;
    EXPECT_TRUE(util.getFeldtypFehlertext(error_key::ungueltigeIBAN, 601).starts_with("Ungültige IBAN: IBAN muss"));
    EXPECT_EQ(util.getFeldtypFehlertext(error_key::ungueltigesEinheitswertAktenzeichen, FehlerIds::ewazAufbau),
              "Sie haben ein ungültiges Aktenzeichen angegeben.");
    for (const std::string_view key : {error_key::ungueltigesDatumMMJJ, error_key::testIDNummer}) {
        EXPECT_EQ(util.getFeldtypFehlertext(key, 705), lookup.getFeldtypFehlertext(key, 705));
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
