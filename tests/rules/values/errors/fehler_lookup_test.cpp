#include "rules/values/errors/fehler_lookup.h"

#include <gtest/gtest.h>

#include "rules/values/errors/error_keys.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum RuntimeFormalErrorEnum;

const DefaultFehlerLookup& lookup = DefaultFehlerLookup::shared();

TEST(FehlerLookup, GivesFormalTextsWithTheirTokens) {
    EXPECT_EQ(lookup.getFormalFehlertext(KeinFehler), "");
    EXPECT_EQ(lookup.getFormalFehlertext(FeldLeer), "Der Wert des Feldes '$<fieldName>$' darf kein Leerstring sein.");
    EXPECT_EQ(lookup.getFormalFehlertext(EnumerationWertUngueltig), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(lookup.getFormalFehlertext(FalscheAnzahlIndices),
              "Für das Feld '<fieldPathName>' wurden <numberOfIndicesSpecified> Indices spezifiziert, aber "
              "<numberOfIndicesExpected> Indices erwartet.");
    EXPECT_EQ(thrownMessage([] { lookup.getFormalFehlertext(RuntimeFormalErrorEnum{98}); }),
              "Unbekannte fehlerId '98'\n");
}

TEST(FehlerLookup, ChoosesAFieldTypeTextByKeyAndId) {
    EXPECT_EQ(lookup.getFeldtypFehlertext("unbekannt", FehlerIds::keinFehler), "");
    EXPECT_EQ(lookup.getFeldtypFehlertext(error_key::ungueltigeSteuernummer, FehlerIds::steuernummerBezirk),
              "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.");
    EXPECT_TRUE(lookup.getFeldtypFehlertext(error_key::ungueltigeDeutscheUStIDNr, FehlerIds::deutscheUstIdNrLaenge)
                    .ends_with("genau 9 Ziffern enthalten."));
    EXPECT_EQ(thrownMessage([] { lookup.getFeldtypFehlertext(error_key::ungueltigeIBAN, 605); }),
              "Unbekannte Kombination aus errorKey 'ungueltigeIBAN' und fehlerId '605'\n");
    EXPECT_THROW(lookup.getFeldtypFehlertext("unbekannt", 601), std::runtime_error);
}

TEST(UtilFehlerLookup, DropsOnlyALeadInWithAColon) {
    const UtilFehlerLookup util;
    EXPECT_TRUE(util.getFeldtypFehlertext(error_key::ungueltigeIBAN, 601).starts_with("Ungültige IBAN: IBAN muss"));
    for (const std::string_view key : {error_key::ungueltigesDatumMMJJ, error_key::testIDNummer}) {
        EXPECT_EQ(util.getFeldtypFehlertext(key, 705), lookup.getFeldtypFehlertext(key, 705));
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
