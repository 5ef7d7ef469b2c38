#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"
#include "tests/support/fake_defdaten.h"

namespace varnekrules_54_0::test {
namespace {

class Steuernummer : public testing::Test {
protected:
    int pruefe(std::string_view wert) { return verifier.pruefe(wert, &defdaten); }

    /// All the check digits that complete the twelve digits.
    std::string pruefziffern(const std::string& stamm) {
        defdaten.finanzaemter = {std::stoi(stamm.substr(0, 4))};
        std::string gueltige;
        for (char c = '0'; c <= '9'; ++c) {
            if (pruefe(stamm + c) == 0) {
                gueltige += c;
            }
        }
        return gueltige;
    }

    void expectFaultyDefinitions(const testing::Matcher<std::string>& message) {
        EXPECT_THAT([this] { pruefe("2801012345677"); }, testing::ThrowsMessage<std::runtime_error>(message));
    }

    const IFeldtypVordefiniert& verifier = verifierForFeldtyp("Steuernummer");
    FakeDefdaten defdaten;
};

TEST_F(Steuernummer, WithoutDefinitionsOnlyTheFormCounts) {
    expectAnswers(
        "Steuernummer",
        {{"2801012345678", 0}, {"280101234567", 1001}, {"2801112345678", 1001}, {"280101234567x", 1001}, {"", 1001}});
}

TEST_F(Steuernummer, ReportsTheFirstFault) {
    defdaten.negativmuster = {{"2801", ""}, {"28010(000|999).*", ""}};
    expectAnswers("Steuernummer",
                  {
                      {"2802000045678", 1002},
                      {"2801000045678", 1003},
                      {"2801099945677", 1004},
                      {"2801012345678", 1005},
                      {"2801012345677", 0},
                  },
                  &defdaten);
    EXPECT_THAT(defdaten.verfahrenGefragt, testing::ElementsAre(28, 2801, 123));
}

TEST_F(Steuernummer, EachMethodAcceptsItsOwnCheckDigit) {
    const std::vector<int> elfer = {0, 5, 4, 3, 0, 2, 7, 6, 5, 4, 3, 2};
    const std::vector<int> nrw = {0, 3, 2, 1, 0, 7, 6, 5, 4, 3, 2, 1};
    const struct {
        const char* bezeichnung;
        std::vector<int> faktoren;
        const char* stamm;
        const char* pruefziffer;
    } cases[] = {
        {"11er-Verfahren", elfer, "918108150815", "5"},  // sum 138
        {"11er-Verfahren", elfer, "918108150812", "0"},  // sum 132
        {"11er-Verfahren", elfer, "918108150818", ""},   // sum 144, which asks for 10
        {"11er-verfahren", elfer, "918108150815", ""},
        {"11er-Verfahren-NRW", nrw, "513308150815", "9"},                                             // sum 130
        {"11er-Verfahren-NRW", nrw, "513308150816", ""},                                              // sum 131
        {"modifiziertes 11er-Verfahren", {0, 0, 1, 2, 0, 1, 2, 1, 2, 1, 2, 1}, "272208150815", "4"},  // sum 36
        {"modifiziertes 11er-Verfahren", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, "272208150819", "2"},  // 27 counts 8
        {"2er-Verfahren", {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}, "289308150815", "2"},        // sum 48
    };
    defdaten.summanden = {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1};
    for (const auto& c : cases) {
        defdaten.bezeichnung = c.bezeichnung;
        defdaten.faktoren = c.faktoren;
        EXPECT_EQ(pruefziffern(c.stamm), c.pruefziffer) << c.bezeichnung << ": " << c.stamm;
    }
}

TEST_F(Steuernummer, FaultyDefinitionsThrow) {
    defdaten.bezeichnung = "2er-Verfahren";
    defdaten.summanden.assign(13, 1);
    expectFaultyDefinitions(testing::HasSubstr("Summanden"));

    defdaten.faktoren.pop_back();
    expectFaultyDefinitions(testing::EndsWith("Faktoren hat nicht die erwartete Laenge 12."));

    defdaten.negativmuster = {{"(", ""}};
    expectFaultyDefinitions("Das Negativmuster \"(\" hat eine ungueltige Syntax.");
}

TEST_F(Steuernummer, ConvertsBothWaysByTheFormatOfTheLand) {
    const auto expectForms = [this](const char* intern, const char* anzeige) {
        EXPECT_EQ(verifier.konvertiereZuAnzeige(intern, &defdaten), (KonvertierErgebnis{anzeige, ""}));
        EXPECT_EQ(verifier.konvertiereZuIntern(anzeige, &defdaten), (KonvertierErgebnis{intern, ""}));
    };
    expectForms("9123045678911", "123/456/78911@91");

    defdaten.praefix = "0";
    defdaten.stellenFinanzamt = 2;
    defdaten.stellenBezirk = 4;
    defdaten.trennzeichen = {" ", "/", "-"};
    expectForms("2801012345677", "001 1234/567-7@28");
}

TEST_F(Steuernummer, AFailedConversionKeepsTheValue) {
    const char* const meldung = "Feld '$<fieldName>$': Sie haben eine ungültige Steuernummer angegeben.";
    for (const char* wert : {"123/456/78901@92", "123/456/78901@", "123/456/78901@BY", "123/456/78901@+91",
                             "923/456/78901@99", "123-456-78901@91"}) {
        EXPECT_EQ(verifier.konvertiereZuIntern(wert, &defdaten), (KonvertierErgebnis{wert, meldung}));
    }
    EXPECT_EQ(verifier.konvertiereZuAnzeige("9123045678901", &defdaten),
              (KonvertierErgebnis{"9123045678901", "Konvertiere nur gültige Steuernummmern."}));

    defdaten.praefix = "(";
    EXPECT_EQ(verifier.konvertiereZuIntern("(123/456/78901@91", &defdaten).meldung, meldung);

    // Showing no digit of the tax office, Land 0 makes a tax office number of the single digit "0".
    defdaten.praefix = "";
    defdaten.stellenFinanzamt = 0;
    EXPECT_EQ(verifier.konvertiereZuIntern("/123/45678@00", &defdaten).meldung, meldung);
    EXPECT_EQ(verifier.konvertiereZuIntern("/123/45678@91", &defdaten), (KonvertierErgebnis{"91012345678", ""}));
}

TEST_F(Steuernummer, ConversionsNeedDefinitionsAndALandNumber) {
    EXPECT_THROW(verifier.konvertiereZuIntern("123/456/78901@91", nullptr), std::runtime_error);
    EXPECT_THROW(verifier.konvertiereZuAnzeige("9123045678911", nullptr), std::runtime_error);
    EXPECT_THAT([this] { verifier.konvertiereZuIntern("123/456/78901", &defdaten); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::StartsWith("Der uebergebene String \"123/456/78901\" muss")));
}

}  // namespace
}  // namespace varnekrules_54_0::test
