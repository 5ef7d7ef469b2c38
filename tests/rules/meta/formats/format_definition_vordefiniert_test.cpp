/*
 * Checks the formats whose rules are built in and chosen by name. A value first has to satisfy its
 * type; a length limit matters afterwards, and not for every type. The tax number tests pass in a
 * FakeDefdaten and show that a display form can be turned into the internal one before the check.
 * At the end come the type object alone and meldeFehler, which derives the result from the error
 * key.
 */
#include "rules/meta/formats/format_definition_vordefiniert.h"

#include "rules/meta/formats/format_fehler.h"
#include "tests/rules/meta/format_check.h"
#include "tests/support/fake_defdaten.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ThrowsMessage;

TEST(PredefinedFormat, ReportsEachTypeUnderItsOwnKey) {
    // The keys cannot be built from the names: IDNr leads to ungueltigeIDNummer, and the ending of
    // ungueltig varies.
    const std::pair<std::string_view, std::string_view> types[] = {
        {"DATUM_MMJJ", "ungueltigesDatumMMJJ"},
        {"DATUM_TTMMJJ", "ungueltigesDatumTTMMJJ"},
        {"BIC", "ungueltigeBIC"},
        {"IBAN", "ungueltigeIBAN"},
        {"IBANinternational", "ungueltigeIBANinternational"},
        {"UStIdNr", "ungueltigeUStIDNr"},
        {"deutscheUStIdNr", "ungueltigeDeutscheUStIDNr"},
        {"EMail", "ungueltigeEmail"},
        {"IDNr", "ungueltigeIDNummer"},
        {"WirtschaftsIdentifikationsnummer", "ungueltigeWirtschaftsIdentifikationsnummer"},
        {"WirtschaftsIdentifikationsnummerU", "ungueltigeWirtschaftsIdentifikationsnummerU"},
        {"Bundesfinanzamtsnummer", "ungueltigeBundesfinanzamtsnummer"},
        {"Steuernummer", "ungueltigeSteuernummer"},
        {"Bundessteuernummer", "ungueltigeBundessteuernummer"},
        {"Laenderkuerzel", "ungueltigesLaenderkuerzel"},
        {"EinheitswertAktenzeichen", "ungueltigesEinheitswertAktenzeichen"},
        {"StrafAktenzeichen", "ungueltigesStrafAktenzeichen"},
    };
    FakeDefdaten defdaten;
    for (const auto& [name, key] : types) {
        const Verdict verdict = check(FormatDefinitionVordefiniert(-1, -1, name), "?", options(), &defdaten);
        EXPECT_EQ(verdict.code, PruefErgebnis::Fehler) << name;
        EXPECT_EQ(verdict.key, key);
    }
}

TEST(PredefinedFormat, ChecksTheLengthOfAValidEmailAddressOnly) {
    // The last address has 17 characters, over the limit of 10, but its form is reported and not
    // its length.
    expectVerdicts(FormatDefinitionVordefiniert(7, 10, "EMail"), {{"ab@cd.de"},
                                                                  {"a@b.de", "stringZuKurz", "mindestens 7"},
                                                                  {"abcde@fg.de", "stringZuLang", "maximal 10"},
                                                                  {"no address at all", "ungueltigeEmail"}});
    // 12.17 has 5 characters against a maximum of 2 and still passes, as this type ignores the
    // limits.
    expectVerdicts(FormatDefinitionVordefiniert(1, 2, "DATUM_MMJJ"), {{"12.17"}});
}

TEST(PredefinedFormat, TakesATestIdentificationNumberAsAHint) {
    const FormatDefinitionVordefiniert format(11, 11, "IDNr");
    const Verdict verdict = check(format, "02476291358");
    EXPECT_EQ(verdict.code, PruefErgebnis::Hinweis);
    EXPECT_EQ(verdict.key, "testIDNummer");
    // pruefeWert answers the same number with Fehler; the milder Hinweis comes from pruefe.
    EXPECT_EQ(format.pruefeWert("02476291358", nullptr), PruefErgebnis::Fehler);
    EXPECT_EQ(format.pruefeWert("86095742719", nullptr), PruefErgebnis::Gueltig);
}

TEST(PredefinedFormat, ConvertsATaxNumberBeforeCheckingItWhenAsked) {
    const FormatDefinitionVordefiniert format(13, 13, "Steuernummer");
    const DarstellungsOptionen converting = options({{"KonvertiereSteuernummer", "j"}});
    FakeDefdaten defdaten;
    EXPECT_EQ(check(format, "123/456/78911@91", converting, &defdaten).key, "");
    // One changed digit at the end of the number suffices for a refusal, so the converted number
    // is really checked.
    EXPECT_EQ(check(format, "123/456/78912@91", converting, &defdaten).key, "ungueltigeSteuernummer");
    EXPECT_EQ(check(format, "123-456@91", converting, &defdaten).code, PruefErgebnis::Fehler);
    // Without the setting the display form is checked as it stands and fails.
    EXPECT_EQ(check(format, "123/456/78911@91", options(), &defdaten).key, "ungueltigeSteuernummer");

    EXPECT_EQ(format.konvertiere("123/456/78911@91", converting, false, &defdaten), "9123045678911");
    // StartsWith leaves open what follows the number on the way back.
    EXPECT_THAT(format.konvertiere("9123045678911", converting, true, &defdaten), testing::StartsWith("123/456/78911"));
    EXPECT_EQ(format.konvertiere("9123045678911", options(), true, &defdaten), "9123045678911");
}

TEST(PredefinedFormat, OrdersTextsWithoutRegardToCase) {
    const FormatDefinitionVordefiniert format(-1, -1, "BIC");
    EXPECT_EQ(format.vergleiche("deutdeff", "DEUTDEFF"), 0);
    EXPECT_EQ(format.vergleiche("abc", "ABD"), -1);
    EXPECT_EQ(format.vergleiche("b", "A"), 1);
    // A longer text sorts behind its own beginning, whatever the case.
    EXPECT_EQ(format.vergleiche("AB", "a"), 1);
}

TEST(PredefinedType, FailsOnAnUnknownNameOnlyWhenItIsUsed) {
    // Building the type with an unknown name succeeds. pruefe and the key for code 401 depend on
    // the name and throw; code 705 has its key regardless, and an empty text is turned away before
    // the name matters.
    const VordefinierterTyp typ("Hausnummer");
    EXPECT_THAT([&] { typ.pruefe("1", nullptr); }, ThrowsMessage<std::runtime_error>("Ungueltiger Vordefinierter Typ"));
    EXPECT_THAT([&] { typ.getErrorKey(401); }, ThrowsMessage<std::runtime_error>("FeldtypName nicht unterstuetzt!"));
    EXPECT_EQ(typ.getErrorKey(705), "testIDNummer");
    EXPECT_EQ(typ.konvertiere("", options(), true, nullptr).meldung, "Wert mit der Laenge 0 wird nicht konvertiert.");
}

TEST(FormalError, IsAnsweredEvenWhenItIsNotReported) {
    const RtExternalIdentifier identifier("/Antrag/F", 1, 1, noUsb);
    ErgebnisFacade ergebnis;
    // The last argument true keeps the entry out of ergebnis, but the result still follows from
    // the key, so testIDNummer yields Hinweis while the count stays 0.
    EXPECT_EQ(meldeFehler(ergebnis, "feldLeer", identifier, "", true), PruefErgebnis::Fehler);
    EXPECT_EQ(meldeFehler(ergebnis, "testIDNummer", identifier, "", true), PruefErgebnis::Hinweis);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 0);
}

}  // namespace
}  // namespace varnekrules_54_0::test
