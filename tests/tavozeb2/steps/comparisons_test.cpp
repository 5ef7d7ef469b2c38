/*
 * Tests comparisons between two blocks, first called directly and then through CheckSammeldaten,
 * which runs a set of them over all blocks of a request. Each comparison is built with the code it
 * shall return for a difference. Direct calls bypass run(), so a test that loops over them has to
 * clear the log itself.
 */
#include "tavozeb2/steps/comparisons/compare_bundesland.h"
#include "tavozeb2/steps/comparisons/compare_content.h"
#include "tavozeb2/steps/comparisons/compare_feldwert.h"
#include "tavozeb2/steps/request/check_sammeldaten.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

constexpr ResultCode differs = TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH;

using Comparisons = FrameTest;

TEST_F(Comparisons, ReceiversMustShareTheirLand) {
    // The first digit of an office number decides here: 9201 belongs with 9123, 1101 does not. A
    // receiver that is not numeric is logged but does not count as a difference.
    const struct {
        const char* kind;
        const char* empfaenger;
        ResultCode code;
        std::vector<std::string> errors;
    } cases[] = {
        {"F", "9201", TAVO_OK, {}},
        {"L", "BY", TAVO_OK, {}},
        {"F",
         "1101",
         differs,
         {R"(Die angegebenen Werte "9123" und: "1101" im Empfaenger gehoeren nicht zum selben Bundesland)"}},
        {" F ",
         " 1101",
         differs,
         {R"(Die angegebenen Werte "9123" und: "1101" im Empfaenger gehoeren nicht zum selben Bundesland)"}},
        {"F", "X101", TAVO_OK, {R"(Ein angegebender Empfaenger ist nicht numerisch (9123" oder: "X101))"}},
    };
    const ZEBDaten& bavarian = addBlock();
    for (const auto& c : cases) {
        clearLog();
        EXPECT_EQ(CompareBundesland(differs).compare(context, bavarian, addBlock("T2", c.kind, c.empfaenger)), c.code);
        EXPECT_EQ(host.errors, c.errors);
    }
}

TEST_F(Comparisons, AnAbsentValueEqualsOnlyAnAbsentOne) {
    const CompareFeldwert comparison(first("/A/Jahr"), differs);
    ZEBDaten& a = addBlock();
    const ZEBDaten& b = addBlock();
    EXPECT_EQ(comparison.compare(context, a, b), TAVO_OK);
    // One side now has a value. The other is still absent and appears in the log as empty text.
    a.addWert(first("/A/Jahr"), "2017");
    EXPECT_EQ(comparison.compare(context, a, b), differs);
    EXPECT_THAT(host.errors, ElementsAre(R"(Unterschiedliche Feldwerte in /A/Jahr: "2017" != "")"));
}

TEST_F(Comparisons, EachBlockMeetsTheFirstUntilOneDiffers) {
    // The third version differs by its trailing blank, which is not trimmed. The fourth would
    // differ too but is not reached.
    for (const char* version : {"11", "11", "11 ", "12"}) {
        addBlock().setHeaderVersion(version);
    }
    // This value would make the second comparison fail with TAVO_GLOBAL_UNKNOWN. The version is
    // compared first and ends the run, so that code must not appear.
    blocks().at(2).addWert(first("/A"), "never compared");
    auto comparisons = std::make_unique<NutzdatenComparisons>("Vergleich");
    comparisons->emplace<CompareContent>("Version", &ZEBDaten::getHeaderVersion, differs);
    comparisons->emplace<CompareFeldwert>(first("/A"), TAVO_GLOBAL_UNKNOWN);

    EXPECT_EQ(run(CheckSammeldaten(std::move(comparisons))), differs);
    EXPECT_THAT(host.lines,
                ElementsAre("1 Beginne Sammeldaten-Checks", "1 Beginne Vergleich",
                            "1 Beende Vergleich, Ergebnis: TAVO_OK", "1 Beginne Vergleich",
                            R"(4 Die angegebenen Werte "11" und: "11 " in Version sind nicht einheitlich)",
                            "1 Beende Vergleich, Ergebnis: TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH",
                            "1 Beende Sammeldaten-Checks, Rueckgabe: TAVO_GLOBAL_ZEITRAEUME_UNEINHEITLICH"));
}

}  // namespace
}  // namespace tavo::zeb2
