#include <algorithm>

#include <gmock/gmock.h>

#include "tests/kiwo2017/wage_tax_return.h"

namespace tavo_kiwo_2017::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using varnekrules_54_0::ErgebnisArt;
using varnekrules_54_0::makeDate;
using Findings = std::vector<std::string>;

struct Case {
    Values changes;
    Findings expected;
};

void expectFindings(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(findings(soundReturn(c.changes)), c.expected) << testing::PrintToString(c.changes);
    }
}

TEST(Rules, AcceptASoundReturn) {
    EXPECT_THAT(findings(soundReturn()), IsEmpty());
}

TEST(Rules, DemandTheMandatoryFields) {
    EXPECT_THAT(findings({}),
                ElementsAre("150085069 Erstellungsdatum", "150085070 Name", "150085071 Strasse", "150085074 PLZ",
                            "150085072 Ort", "150085037 Zeitraum", "150085044 Steuernummer", "150085073 Jahr",
                            "150085045 Kz09", "150085068 Kz42", "150085063 Kz49", "150085064 Kz83", "150085062 Kz86"));
    expectFindings({
        {{{"Kz42", ""}}, {"150085068 Kz42"}},
        {{{"Kz42", ""}, {"Kz48", ""}, {"Kz49", ""}}, {"150085068 Kz42", "150085063 Kz49"}},
        {{{"Kz42", ""}, {"Kz41", "1000.10"}}, {}},
        {{{"Kz42", ""}, {"Kz44", "1000.10"}}, {}},
        {{{"Name_0", ""}, {"Name_3", "Korn"}}, {"150085070 Name"}},
    });
}

TEST(Rules, ReportUnderTheirPathWithThePlaceholdersResolved) {
    const auto result = check(soundReturn({{"Kz86", ""}}));
    ASSERT_EQ(result.size(), 1U);
    EXPECT_EQ(result[0].art, ErgebnisArt::Fehler);
    EXPECT_EQ(result[0].regel, "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz86_AnzahlAN_Pflichtfeld");
    EXPECT_EQ(
        result[0].text,
        "Bitte machen Sie Angaben im Feld'$/[]/[1]/Anmeldungssteuern[]/Steuerfall[]/Lohnsteueranmeldung[]/Kz86[1]$'.");
    EXPECT_EQ(result[0].identifier,
              varnekrules_54_0::RtInternalIdentifier("/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz86",
                                                     {1, 1, 1, 1}, varnekrules_54_0::noUsb));
}

TEST(Rules, CheckTheSumsToTheCent) {
    expectFindings({
        {{{"Kz42", "1000.11"}}, {"150085066 Kz48"}},
        {{{"Kz42", "1000.00"}, {"Kz41", "0.20"}, {"Kz44", "40.00"}, {"Kz33", "0.10"}, {"Kz43", "40.00"}}, {}},
        {{{"Kz42", "-5.00"}, {"Kz48", "-5.00"}, {"Kz83", "50.20"}}, {}},
        {{{"Kz48", ""}, {"Kz83", "55.20"}}, {"150085075 Kz48"}},
        {{{"Kz42", ""}, {"Kz33", "1.00"}}, {"150085068 Kz42", "150085066 Kz48"}},
        {{{"Kz42", ""}, {"Kz43", "1.00"}}, {"150085068 Kz42", "150085066 Kz48"}},
        {{{"Kz83", "1055.29"}}, {"150085067 Kz83"}},
        {{{"Kz47", "1.00"},
          {"Kz61", "2.00"},
          {"Kz62", "4.00"},
          {"Kz63", "8.00"},
          {"Kz64", "16.00"},
          {"Kz83", "1086.30"}},
         {}},
        {{{"Kz42", "99999999999.99"}, {"Kz48", "99999999999.99"}, {"Kz49", "-0.01"}, {"Kz83", "99999999999.98"}}, {}},
    });
}

TEST(Rules, CheckFieldsThatDependOnOneAnother) {
    const std::string longKz09 = "12345*a*b*c*d*e";
    expectFindings({
        {{{"Jahr", "2016"}}, {"150085047 Jahr"}},
        {{{"Kz23", "1"}}, {"150085079 Kz23_Begruendung"}},
        {{{"Kz23_Begruendung", "Nachtrag"}}, {"150085079 Kz23_Begruendung"}},
        {{{"Kz23", "1"}, {"Kz23_Begruendung", "Nachtrag"}}, {}},
        {{{"Kz09", longKz09}}, {}},
        {{{"Name_1", "Berater"}}, {}},
        {{{"Kz09", longKz09}, {"Name_1", "Berater"}}, {"150085046 Kz09"}},
        {{{"Kz09", longKz09}, {"MandantenNr", "7"}}, {"150085046 Kz09"}},
        {{{"Kz09", ""}, {"Name_3", "Korn"}}, {"150085045 Kz09", "150085046 Kz09"}},
    });
}

TEST(Rules, KeepSilentAboutAValueThatTheFormalCheckRefused) {
    const Values refused = {{"Kz42", "1,5"},
                            {"Kz48", "x"},
                            {"Kz49", "55.2"},
                            {"Kz83", "01.00"},
                            {"Jahr", "17"},
                            {"Zeitraum", "13"},
                            {"Kz09", "1234"},
                            {"Kz23", "0"},
                            {"Kz86", "-1"},
                            {"Steuernummer", "9123045678901"},
                            {"Erstellungsdatum", "20170230"},
                            {"Name_0", "¤"},
                            {"PLZ_2", "1234"},
                            {"Hausnummer_1", "3a"}};
    for (const auto& change : refused) {
        const auto result = check(soundReturn({change, {"Name_3", "Korn"}}));
        ASSERT_EQ(result.size(), 1U) << change.first;
        EXPECT_EQ(result[0].regel, "formalePruefung") << change.first;
    }
}

TEST(ChurchTaxRules, AllowEachLandItsOwnBoxes) {
    const struct {
        std::vector<int> landNumbers;
        std::vector<int> allowed;
        std::string reported;
    } laender[] = {
        {{10}, {63, 64, 70}, "Kz65"},
        {{11, 23}, {63}, "Kz65"},
        {{21, 22, 51, 52, 53, 54, 55, 56, 91, 92}, {63, 64}, "Kz65"},
        {{24}, {68}, "Kz65"},
        {{26}, {63, 64, 65, 66, 74}, "Kz67"},
        {{27}, {63, 64, 65, 68, 72}, "Kz66"},
        {{28}, {63, 67, 73, 78}, "Kz64"},
        {{30}, {63, 64, 65, 74}, "Kz66"},
        {{31, 32, 40, 41}, {}, "Kz65"},
        {{50, 57, 93}, {63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}, ""},
    };
    for (const auto& land : laender) {
        for (const int number : land.landNumbers) {
            for (const int box : {61, 62, 63, 64, 65, 66, 67, 68, 70, 72, 73, 74, 78}) {
                const bool allowed = box <= 62 || std::ranges::count(land.allowed, box) == 1;
                const Values changes = {
                    {"Steuernummer", taxNumberOf(number)}, {"Kz" + std::to_string(box), "1.00"}, {"Kz83", "1056.30"}};
                EXPECT_EQ(findings(soundReturn(changes)), allowed ? Findings() : Findings{"150085065 " + land.reported})
                    << "Land " << number << ", Kz" << box;
            }
        }
    }
}

TEST(ChurchTaxRules, ReportOnceAndEvenForZero) {
    const auto result = check(soundReturn({{"Steuernummer", taxNumberOf(28)}, {"Kz65", "0.00"}, {"Kz70", "0.00"}}));
    ASSERT_EQ(result.size(), 1U);
    EXPECT_THAT(result[0].regel, testing::EndsWith("/Lohnsteueranmeldung/Kiwo_LoKi_BW"));
    EXPECT_EQ(result[0].text,
              "Im Bundesland Baden-Württemberg sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 68, "
              "70, 72 und 74 nicht zulässig.");
}

TEST(PeriodRules, HintAtAPeriodThatIsNotOver) {
    const std::vector<std::string> codes = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                            "10", "11", "12", "41", "42", "43", "44", "19"};
    // One letter per code: in the Future, Running, or nothing to say.
    const struct {
        int day, month, year;
        std::string_view verdicts;
    } days[] = {
        {31, 12, 2016, "FFFFFFFFFFFFFFFFF"}, {1, 1, 2017, "RFFFFFFFFFFFRFFF."},  {31, 3, 2017, "..RFFFFFFFFFRFFF."},
        {1, 4, 2017, "...RFFFFFFFF.RFF."},   {30, 9, 2017, "........RFFF..RF."}, {31, 12, 2017, "...........R...R."},
        {1, 1, 2018, "................."},
    };
    const std::map<char, Findings> hints = {{'F', {"150085077 Zeitraum"}}, {'R', {"150085078 Zeitraum"}}, {'.', {}}};
    for (const auto& [day, month, year, verdicts] : days) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(findings(soundReturn({{"Zeitraum", codes[i]}}), {.today = makeDate(day, month, year)}),
                      hints.at(verdicts[i]))
                << codes[i] << " on " << day << '.' << month << '.' << year;
        }
    }
    EXPECT_EQ(check(soundReturn({{"Zeitraum", "12"}})).at(0).art, ErgebnisArt::Hinweis);
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
