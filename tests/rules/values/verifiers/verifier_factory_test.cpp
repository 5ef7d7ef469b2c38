#include "rules/values/verifiers/verifier_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/values/errors/fehler_lookup.h"
#include "tests/support/fake_defdaten.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

TEST(VerifierFactory, KnowsATypeByItsExactNameOnly) {
    EXPECT_EQ(&verifierForFeldtyp("IBAN"), &verifierForFeldtyp("IBAN"));
    for (const char* name : {"iban", "IBAN ", ""}) {
        EXPECT_EQ(thrownMessage([&] { verifierForFeldtyp(name); }), "Ungueltiger Vordefinierter Typ");
    }
}

TEST(VerifierFactory, EveryTypeFindsItsOwnTextInTheCatalogue) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"DATUM_MMJJ", "Format: MM.JJ"},
        {"DATUM_TTMMJJ", "Format: TT.MM.JJ"},
        {"BIC", "Ungültiger BIC"},
        {"IBAN", "Ungültige IBAN:"},
        {"IBANinternational", "IBAN (International)"},
        {"UStIdNr", "mit zwei Großbuchstaben"},
        {"deutscheUStIdNr", "genau 9 Ziffern"},
        {"EMail", "E-Mail-Adresse"},
        {"IDNr", "Ungültige Identifikationsnummer"},
        {"WirtschaftsIdentifikationsnummer", "nach dem Präfix DE"},
        {"WirtschaftsIdentifikationsnummerU", "mit Unterscheidungsnummer"},
        {"Bundesfinanzamtsnummer", "als vierstellige Zahl"},
        {"Steuernummer", "ungültige Steuernummer"},
        {"Bundessteuernummer", "ungültige Bundessteuernummer"},
        {"Laenderkuerzel", "Ungültiges Länderkürzel"},
        {"EinheitswertAktenzeichen", "ungültiges Aktenzeichen"},
        {"StrafAktenzeichen", "Straf-Aktenzeichen"},
    };
    FakeDefdaten defdaten;
    for (const auto& c : cases) {
        const Feldtyp* feldtyp = findFeldtyp(c.name);
        ASSERT_NE(feldtyp, nullptr) << c.name;
        const int fehlerId = feldtyp->verifier().pruefe("?", &defdaten);
        EXPECT_THAT(DefaultFehlerLookup::shared().getFeldtypFehlertext(feldtyp->errorKey, fehlerId),
                    testing::HasSubstr(c.text));
    }
}

TEST(VerifierFactory, TypesWithoutADisplayFormConvertNothing) {
    const KonvertierErgebnis unchanged{"1/2@91", ""};
    for (const char* name : {"IBAN", "Bundessteuernummer"}) {
        EXPECT_EQ(verifierForFeldtyp(name).konvertiereZuIntern("1/2@91", nullptr), unchanged);
        EXPECT_EQ(verifierForFeldtyp(name).konvertiereZuAnzeige("1/2@91", nullptr), unchanged);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
