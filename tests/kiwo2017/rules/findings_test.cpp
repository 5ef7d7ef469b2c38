/*
 * Runs the rules on a return that is sound except for a few changed fields, and compares the
 * findings. Most tests use findings, which gives short texts such as "150085068 Kz42"; those that
 * need the path, text or kind of a finding use check. The expected values rest on the amounts of
 * the sound return, Kz48 at 1000.10, Kz49 at 55.20 and Kz83 at 1055.30, and on a default day in
 * April 2017. A change to any of these shifts the results of many cases.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/kiwo2017/wage_tax_return.h"

namespace tavo_kiwo_2017::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using varnekrules_54_0::CalendarField;
using varnekrules_54_0::ErgebnisArt;
using varnekrules_54_0::makeDate;
using Findings = std::vector<std::string>;

// The changes are laid over the sound return, where an empty value makes the field count as
// missing. The expected findings are compared in order, and an empty list means that nothing may
// be reported.
struct Case {
    Values changes;
    Findings expected;
};

// A failing case does not end the loop, and its message shows the changes, so one run names all
// the cases that fail.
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
    // Kz41 or Kz44 can take the place of Kz42. With none of the three present, Kz42 is reported
    // but its sum Kz48 is not, as there is nothing to add up; the same holds for Kz83 once Kz48
    // and Kz49 are gone too. Name_3 does not make up for a missing Name_0.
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
    // Ends the test unless there is exactly one finding, as the lines below read the first.
    ASSERT_EQ(result.size(), 1U);
    EXPECT_EQ(result[0].art, ErgebnisArt::Fehler);
    EXPECT_EQ(result[0].regel, "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz86_AnzahlAN_Pflichtfeld");
    // The text names the field by its path with indexes, put in where the rule has a placeholder.
    EXPECT_EQ(
        result[0].text,
        "Bitte machen Sie Angaben im Feld'$/[]/[1]/Anmeldungssteuern[]/Steuerfall[]/Lohnsteueranmeldung[]/Kz86[1]$'.");
    // The identifier has one index for each of the four segments of the path, from
    // Anmeldungssteuern down to Kz86.
    EXPECT_EQ(result[0].identifier,
              varnekrules_54_0::RtInternalIdentifier("/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kz86",
                                                     {1, 1, 1, 1}, varnekrules_54_0::noUsb));
}

// Keeps the order of the findings, so that the order in which the rules report can be compared as
// well.
std::vector<std::string> pathsOf(const std::vector<varnekrules_54_0::ErgebnisEintrag>& result) {
    std::vector<std::string> paths;
    paths.reserve(result.size());
    for (const auto& finding : result) {
        paths.push_back(finding.regel);
    }
    return paths;
}

// An empty return breaks the thirteen rules for mandatory fields, in the same order as their
// numbers above. The name of a rule need not contain its field: Kiwo_LoSt_Pflichtfeld is the one
// that reports Kz42.
TEST(Rules, ReportUnderThePathsOfTheirRules) {
    EXPECT_THAT(pathsOf(check({})),
                ElementsAre("/Anmeldungssteuern/Erstellungsdatum_Pflichtfeld",
                            "/Anmeldungssteuern/DatenLieferant/Name_Pflichtfeld",
                            "/Anmeldungssteuern/DatenLieferant/Strasse_Pflichtfeld",
                            "/Anmeldungssteuern/DatenLieferant/PLZ_Pflichtfeld",
                            "/Anmeldungssteuern/DatenLieferant/Ort_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Zeitraum_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Steuernummer_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Jahr_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz09_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_LoSt_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz49_Soli_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz83_Gesamtbetrag_Pflichtfeld",
                            "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz86_AnzahlAN_Pflichtfeld"));
    // Each case breaks a single rule, which may take a second change. With Kz48 at 1000.00, Kz83
    // must go down to 1055.20, or its own sum would be reported too. Without Kz48, only the 55.20
    // of Kz49 remain for Kz83. On the default day, period "04" is running and "05" has yet to
    // begin, so both give a hint and no error.
    const struct {
        Values changes;
        std::string path;
        ErgebnisArt art;
    } cases[] = {
        {{{"Kz09", "12345*a*b*c*d*e"}, {"Name_1", "Berater"}},
         "/Anmeldungssteuern/Steuerfall/Kiwo_Laenge_Kz09",
         ErgebnisArt::Fehler},
        {{{"Jahr", "2016"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Jahr_gleich_VZ",
         ErgebnisArt::Fehler},
        {{{"Kz48", "1000.00"}, {"Kz83", "1055.20"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz48_Summenplausi",
         ErgebnisArt::Fehler},
        {{{"Kz48", ""}, {"Kz83", "55.20"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz48_BedingtesPflichtfeld",
         ErgebnisArt::Fehler},
        {{{"Kz83", "1.00"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz83_Summenplausi",
         ErgebnisArt::Fehler},
        {{{"Kz23", "1"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz23_Begr_Gemeinsam",
         ErgebnisArt::Fehler},
        {{{"Zeitraum", "05"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Zeitraum_Zukunft",
         ErgebnisArt::Hinweis},
        {{{"Zeitraum", "04"}},
         "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Zeitraum_nicht_beendet",
         ErgebnisArt::Hinweis},
    };
    for (const auto& c : cases) {
        const auto result = check(soundReturn(c.changes));
        ASSERT_EQ(result.size(), 1U) << c.path;
        EXPECT_EQ(result[0].regel, c.path);
        EXPECT_EQ(result[0].art, c.art) << c.path;
    }
}

// Kz48 is Kz42 plus Kz41 and Kz44, less Kz33 and Kz43: 1000.00 + 0.20 + 40.00 - 0.10 - 40.00 gives
// the 1000.10 of the sound return. Kz33 or Kz43 alone does not replace Kz42, but it does set off
// the check of the sum, so two findings come.
TEST(Rules, CheckTheSumsToTheCent) {
    // Kz83 adds Kz48, Kz49 and the other taxes. The amounts 1, 2, 4, 8 and 16 make 31.00 and lead
    // from 1055.30 to 1086.30; being powers of two, they give another total whenever one is left
    // out. The last case has the largest amounts, which in cents go far beyond 32 bits, and still
    // counts a single cent: 99999999999.99 - 0.01 is 99999999999.98.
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

// Kz23 and Kz23_Begruendung must come together; whichever is missing, the finding is at
// Kz23_Begruendung. A long Kz09 and a Name_1 are each accepted alone and reported only in
// combination, and MandantenNr acts like Name_1. An empty Kz09 beside Name_3 breaks two rules, the
// one for the mandatory field and the one for the length.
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
    // With the Unternehmer present, so that Kz09 is checked for its length.
    const Values refused[] = {{{"Kz42", "1,5"}},
                              {{"Kz48", "x"}},
                              {{"Kz49", "55.2"}},
                              {{"Kz83", "01.00"}},
                              {{"Jahr", "17"}},
                              {{"Zeitraum", "13"}},
                              {{"Kz09", "1234"}},
                              {{"Kz23", "0"}},
                              {{"Kz86", "-1"}},
                              {{"Steuernummer", "9123045678901"}},
                              {{"Steuernummer", "9123045678901"}, {"Kz70", "0.00"}},
                              {{"Kz70", "0,00"}},
                              {{"Zeitraum", "04"}, {"Jahr", "2017x"}},
                              {{"Erstellungsdatum", "20170230"}},
                              {{"Name_0", "¤"}},
                              {{"PLZ_2", "1234"}},
                              {{"Hausnummer_1", "3a"}}};
    // Taken by value, because Name_3 is added to the changes.
    for (Values changes : refused) {
        // Put into words before Name_3 is added, so the message shows the case as it stands in the
        // list.
        const std::string shown = testing::PrintToString(changes);
        changes.emplace("Name_3", "Korn");
        const auto result = check(soundReturn(changes));
        // A refused value counts neither as missing nor as an amount: "1,5" in Kz42 brings no
        // finding for the mandatory field and none for the sum. The cases with two changes show
        // the same for dependent rules: period "04" alone would give a hint, but not beside the
        // refused year "2017x".
        ASSERT_EQ(result.size(), 1U) << shown;
        EXPECT_EQ(result[0].regel, "formalePruefung") << shown;
    }
}

// Tries each land number with each church tax box on its own. The box in "reported" is fixed for a
// Land and need not be the one filled in: for 28, an entry in Kz70 is still reported at Kz64. The
// last row allows all the boxes, so its empty name is never used.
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
                // Kz61 and Kz62 are allowed in every Land and are therefore not in the lists.
                const bool allowed = box <= 62 || std::ranges::count(land.allowed, box) == 1;
                // Kz83 rises with the box from 1055.30 to 1056.30; otherwise its sum would be
                // reported as well.
                const Values changes = {
                    {"Steuernummer", taxNumberOf(number)}, {"Kz" + std::to_string(box), "1.00"}, {"Kz83", "1056.30"}};
                EXPECT_EQ(findings(soundReturn(changes)), allowed ? Findings() : Findings{"150085065 " + land.reported})
                    << "Land " << number << ", Kz" << box;
            }
        }
    }
}

// Two forbidden boxes lead to one finding, and 0.00 counts as an entry. As zeros leave the total
// alone, Kz83 needs no change.
TEST(ChurchTaxRules, ReportOnceAndEvenForZero) {
    const auto result = check(soundReturn({{"Steuernummer", taxNumberOf(28)}, {"Kz65", "0.00"}, {"Kz70", "0.00"}}));
    ASSERT_EQ(result.size(), 1U);
    EXPECT_THAT(result[0].regel, testing::EndsWith("/Lohnsteueranmeldung/Kiwo_LoKi_BW"));
    EXPECT_EQ(result[0].text,
              "Im Bundesland Baden-Württemberg sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 68, "
              "70, 72 und 74 nicht zulässig.");
}

// The numbers in each text are the boxes that the Land does not allow. For 30, which allows 63,
// 64, 65 and 74, these are 66, 67, 68, 70, 72, 73 and 78. One land number stands for each Land.
TEST(ChurchTaxRules, NameTheLandAndItsBoxes) {
    const struct {
        int landNumber;
        std::string code;
        std::string text;
    } laender[] = {
        {30, "BB",
         "Im Bundesland Brandenburg sind Eintragungen zur Kirchensteuer in den Kennzahlen 66, 67, 68, 70, 72, 73 und "
         "78 nicht zulässig."},
        {11, "BE",
         "Im Bundesland Berlin sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 67, 68, 70, 72, 73, "
         "74 und 78 nicht zulässig."},
        {28, "BW",
         "Im Bundesland Baden-Württemberg sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 68, 70, "
         "72 und 74 nicht zulässig."},
        {92, "BY",
         "Im Bundesland Bayern sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 "
         "und 78 nicht zulässig."},
        {24, "HB",
         "Im Bundesland Bremen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 70, 72, 73, "
         "74 und 78 nicht zulässig."},
        {26, "HE",
         "Im Bundesland Hessen sind Eintragungen zur Kirchensteuer in den Kennzahlen 67, 68, 70, 72, 73 und 78 nicht "
         "zulässig."},
        {22, "HH",
         "Im Bundesland Hamburg sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, 72, 73, 74 "
         "und 78 nicht zulässig."},
        {40, "MV",
         "Im Bundesland Mecklenburg-Vorpommern sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, "
         "67, 68, 70, 72, 73, 74 und 78 nicht zulässig."},
        {23, "ND",
         "Im Bundesland Niedersachsen sind Eintragungen zur Kirchensteuer in den Kennzahlen 64, 65, 66, 67, 68, 70, "
         "72, 73, 74 und 78 nicht zulässig."},
        {56, "NW",
         "Im Bundesland Nordrhein-Westfalen sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, "
         "70, 72, 73, 74 und 78 nicht zulässig."},
        {27, "RP",
         "Im Bundesland Rheinland-Pfalz sind Eintragungen zur Kirchensteuer in den Kennzahlen 66, 67, 70, 73, 74 und "
         "78 nicht zulässig."},
        {21, "SH",
         "Im Bundesland Schleswig-Holstein sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 70, "
         "72, 73, 74 und 78 nicht zulässig."},
        {10, "SL",
         "Im Bundesland Saarland sind Eintragungen zur Kirchensteuer in den Kennzahlen 65, 66, 67, 68, 72, 73, 74 "
         "und 78 nicht zulässig."},
        {32, "SN",
         "Im Bundesland Sachsen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, "
         "72, 73, 74 und 78 nicht zulässig."},
        {31, "ST",
         "Im Bundesland Sachsen-Anhalt sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, "
         "70, 72, 73, 74 und 78 nicht zulässig."},
        {41, "TH",
         "Im Bundesland Thüringen sind Eintragungen zur Kirchensteuer in den Kennzahlen 63, 64, 65, 66, 67, 68, 70, "
         "72, 73, 74 und 78 nicht zulässig."},
    };
    for (const auto& land : laender) {
        // Two boxes are needed to reach every rule with the same input: 10 allows Kz70 but not
        // Kz72, and 27 allows Kz72 but not Kz70. The others listed allow neither.
        const auto result =
            check(soundReturn({{"Steuernummer", taxNumberOf(land.landNumber)}, {"Kz70", "0.00"}, {"Kz72", "0.00"}}));
        ASSERT_EQ(result.size(), 1U) << land.code;
        EXPECT_EQ(result[0].regel, "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_LoKi_" + land.code);
        EXPECT_EQ(result[0].art, ErgebnisArt::Fehler) << land.code;
        EXPECT_EQ(result[0].text, land.text);
    }
}

TEST(PeriodRules, HintAtAPeriodThatIsNotOver) {
    // The order matters: the letter at a position in the verdicts belongs to the code at the same
    // position here. A new code needs a letter in each of the rows below.
    const std::vector<std::string> codes = {"01", "02", "03", "04", "05", "06", "07", "08", "09",
                                            "10", "11", "12", "41", "42", "43", "44", "19"};
    // One letter per code: in the Future, Running, or nothing to say.
    const struct {
        // On 1 April 2017 the months 01 to 03 and the quarter 41 are over, 04 and 42 are running,
        // and the later ones lie in the future. A period still runs on its last day, as 03 and 41
        // do on 31 March. The year, code 19, gives a hint only before it begins and none while it
        // runs.
        int day, month, year;
        std::string_view verdicts;
    } days[] = {
        {31, 12, 2016, "FFFFFFFFFFFFFFFFF"}, {1, 1, 2017, "RFFFFFFFFFFFRFFF."},  {31, 3, 2017, "..RFFFFFFFFFRFFF."},
        {1, 4, 2017, "...RFFFFFFFF.RFF."},   {30, 9, 2017, "........RFFF..RF."}, {31, 12, 2017, "...........R...R."},
        {1, 1, 2018, "................."},
    };
    // The map is read with at, so a letter other than these three throws instead of passing as
    // "nothing to say".
    const std::map<char, Findings> hints = {{'F', {"150085077 Zeitraum"}}, {'R', {"150085078 Zeitraum"}}, {'.', {}}};
    for (const auto& [day, month, year, verdicts] : days) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            EXPECT_EQ(findings(soundReturn({{"Zeitraum", codes[i]}}), {.today = makeDate(day, month, year)}),
                      hints.at(verdicts[i]))
                << codes[i] << " on " << day << '.' << month << '.' << year;
        }
    }
    EXPECT_EQ(check(soundReturn({{"Zeitraum", "12"}})).at(0).art, ErgebnisArt::Hinweis);

    // The time of day plays no part.
    const auto lastSecondOfMarch = varnekrules_54_0::addToTime(makeDate(1, 4, 2017), -1, CalendarField::Second);
    EXPECT_EQ(findings(soundReturn({{"Zeitraum", "03"}}), {.today = lastSecondOfMarch}), hints.at('R'));
    EXPECT_EQ(findings(soundReturn({{"Zeitraum", "04"}}), {.today = lastSecondOfMarch}), hints.at('F'));
}

TEST(PeriodRules, LookOnlyAtTheCurrentYearAndLater) {
    for (const std::string code : {"01", "04", "12", "41", "44", "19"}) {
        // Only the rules for periods run, so the years 2016 and 2018 bring no finding of their
        // own. The day stays the default one in April 2017: from there each period of 2018 lies
        // ahead, even the whole year, and for 2016 nothing is reported.
        const CheckOptions options = {.regelart = varnekrules_54_0::Regelart::Period};
        EXPECT_THAT(findings(soundReturn({{"Jahr", "2018"}, {"Zeitraum", code}}), options),
                    ElementsAre("150085077 Zeitraum"))
            << code;
        EXPECT_THAT(findings(soundReturn({{"Jahr", "2016"}, {"Zeitraum", code}}), options), IsEmpty()) << code;
    }
    // Refused, and so not reported either: these rules see no formal errors.
    for (const Values& refused : std::vector<Values>{{{"Zeitraum", "4"}}, {{"Jahr", "2018x"}, {"Zeitraum", "05"}}}) {
        // Neither "4" nor "2018x" can be used, so the rules stay silent rather than take 4 for
        // April or 2018 for the year.
        EXPECT_THAT(findings(soundReturn(refused), {.regelart = varnekrules_54_0::Regelart::Period}), IsEmpty());
    }
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
