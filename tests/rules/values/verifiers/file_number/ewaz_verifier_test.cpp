#include "rules/values/verifiers/file_number/ewaz_verifier.h"

#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"
#include "tests/support/fake_defdaten.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

class EWAz : public testing::Test {
protected:
    void expectIds(std::initializer_list<VerifierCase> cases) {
        expectAnswers("EinheitswertAktenzeichen", cases, &defdaten);
    }

    const IFeldtypVordefiniert& verifier = verifierForFeldtyp("EinheitswertAktenzeichen");
    FakeDefdaten defdaten;
};

TEST_F(EWAz, EveryLandHasItsCheckDigit) {
    for (std::string wert : {"9123445678901234562", "3046445678911234566", "4072445678911234566", "2701445678911234560",
                             "1010445678911234566", "3202445678911234568", "3102445678911234563", "4151445678911234560",
                             "2801445678911234564", "2601445678911234564", "2313445678911234561", "510154561789129",
                             "1100012345677", "2171012345677", "2216012345677", "2457012345677"}) {
        expectIds({{wert, 0}});
        wert.back() ^= 1;
        expectIds({{wert, 1603}});
    }
}

TEST_F(EWAz, ReportsTheFirstFault) {
    expectIds({
        {"", 1601},
        {"0123445678901234562", 1601},  // no Land
        {"912344567890123456", 1601},
        {"9123145678901234562", 1601},  // a code digit of no Land
        {"510154562789129", 1601},
        {"2171000045677", 1601},
        {"2171089945677", 1601},
        {"2171089845677", 0},
        {"9122045678901234562", 1602},
        {"9123545678901234562", 1606},
    });
}

TEST_F(EWAz, TheCallerMayAcceptFurtherOffices) {
    int builtIn = 0;
    for (int nummer = 0; nummer <= 9999; ++nummer) {
        builtIn += istEWAzFinanzamt(nummer) ? 1 : 0;
    }
    EXPECT_EQ(builtIn, 721);

    expectIds({{"2217012345677", 1602}});
    defdaten.ewazFinanzaemter = {2217};
    expectIds({{"2217012345677", 0}});
    EXPECT_THAT(defdaten.verfahrenGefragt, testing::ElementsAre(22, 2217, 123));
}

TEST_F(EWAz, ConvertsBothWays) {
    const struct {
        const char* eingabe;
        const char* intern;
        const char* anzeige;
    } cases[] = {
        {"123-456-7890-123-456-2@BY", "9123445678901234562", "12345678901234562@BY"},
        {"701/456.7891 123456-0@RP", "2701445678911234560", "70145678911234560@RP"},
        {"01/456/7/89112/3456/4@BW", "2801445678911234564", "0145678911234564@BW"},
        {"01/456/7891/123/456/4@HE", "2601445678911234564", "0145678911234564@HE"},
        {"13/456/7891/123/456/1@NI", "2313445678911234561", "1345678911234561@NI"},
        {"101/456/1/78912/9@NW", "510154561789129", "1014561789129@NW"},
        {"16/123/45677@HH", "2216012345677", "1612345677@HH"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(verifier.konvertiereZuIntern(c.eingabe, &defdaten), (KonvertierErgebnis{c.intern, ""}));
        EXPECT_EQ(verifier.konvertiereZuIntern(c.anzeige, &defdaten), (KonvertierErgebnis{c.intern, ""}));
        EXPECT_EQ(verifier.konvertiereZuAnzeige(c.intern, &defdaten), (KonvertierErgebnis{c.anzeige, ""}));
    }
}

TEST_F(EWAz, AFailedConversionKeepsTheValue) {
    const std::string meldung = "Sie haben ein ungültiges Aktenzeichen angegeben.";
    for (const char* wert : {
             "", "BY", "12345678901234562@", "1234-5678901234562@BY",
             "12345678901234562@XY",  // known to the caller only
             "20245678911234568@SN",  // not known to the caller
             "80145678911234560@RP",  // office 2801 is not in Land 27
         }) {
        EXPECT_EQ(verifier.konvertiereZuIntern(wert, &defdaten), (KonvertierErgebnis{wert, meldung}));
    }
    EXPECT_EQ(verifier.konvertiereZuAnzeige("9123445678901234567", &defdaten),
              (KonvertierErgebnis{"9123445678901234567", "Konvertiere nur gültige Aktenzeichen. " + meldung}));
}

TEST_F(EWAz, MisuseThrows) {
    const std::string ohneDefdaten = "Der Parameter IDefdatenSteuernummer ist nullptr.";
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { verifier.pruefe("", nullptr); }), ohneDefdaten);
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { verifier.konvertiereZuIntern("", nullptr); }), ohneDefdaten);
    EXPECT_EQ(thrownMessage<std::invalid_argument>([&] { verifier.konvertiereZuAnzeige("", nullptr); }), ohneDefdaten);
    EXPECT_EQ(thrownMessage<std::out_of_range>([&] { pruefeEWAz("0123445678901234562", 1, defdaten); }),
              "invalid map<K, T> key");
    EXPECT_EQ(thrownMessage<std::domain_error>([] { pseudoRegexToRegex("ZX"); }),
              "Unhandled character in pseudo-regex encountered: 'X'");
    EXPECT_EQ(thrownMessage([] { pruefeEWAzPruefziffer("221612345677", EWAzArt::Steuernummer); }),
              "Es wird kein Prüfziffernverfahren mit der Bezeichnung \"3\" unterstützt.");
}

TEST(EWAzPruefziffer, NeedsADigitForEveryWeightAndTheCheckDigit) {
    const struct {
        const char* stellen;
        EWAzArt art;
        bool gueltig;
    } cases[] = {
        {"912345678901234562", EWAzArt::Absteigend, true},  // the weighted sum 272 gives 2
        {"91234567890123450", EWAzArt::Absteigend, false},  // one short, so that the last digit has a weight too
        {"9123456789012345x2", EWAzArt::Absteigend, false}, {"", EWAzArt::Absteigend, false},
        {"", EWAzArt::NordrheinWestfalen, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pruefeEWAzPruefziffer(c.stellen, c.art), c.gueltig) << c.stellen;
    }
}

TEST(EWAzPseudoNotation, StandsForDigitsCapitalsAndOneOptionalSeparator) {
    const CompiledPattern muster = pseudoRegexToRegex("ZZ-B|9Z@B");
    for (const char* wert : {"12A", "12 A", "12/A", "12.A", "12-A", "91@X"}) {
        EXPECT_TRUE(muster.matches(wert)) << wert;
    }
    for (const char* wert : {"12//A", "12_A", "12a", "1A", "81@X", "12A|91@X"}) {
        EXPECT_FALSE(muster.matches(wert)) << wert;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
