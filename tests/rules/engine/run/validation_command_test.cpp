/*
 * Runs the whole validation command and checks which phases take place, what they report and what
 * they log. The formal check comes first, and then the mode and the errors in the receiver decide
 * whether the rules are called. Tests pass the rules as a function, so they can see whether it was
 * reached. One test uses the check command directly, without any rules.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;
using testing::StartsWith;

// An empty IdNr is a formal error and stops the rules under StopAtFormalErrors. With
// Regelart::Period the same fault is not reported, so the rules run. The mode 7 has no name and
// acts like Always.
TEST(ValidationCommand, TheModeDecidesWhetherTheRulesRun) {
    constexpr const char* soundIdNr = "86095742719";
    constexpr const char* testIdNr = "02476291358";
    // The second number leads to a finding but not to a stop, and its value is stored, so a
    // finding alone is not enough to keep the rules from running.
    const struct {
        Modus modus;
        Regelart regelart;
        const char* idNr;
        std::size_t findings;
        bool rulesRun;
    } cases[] = {
        {Modus::FormalCheckOnly, Regelart::All, soundIdNr, 0, false},
        {Modus::FormalCheckOnly, Regelart::Plausibility, "", 1, false},
        {Modus::StopAtFormalErrors, Regelart::All, soundIdNr, 0, true},
        {Modus::StopAtFormalErrors, Regelart::All, "", 1, false},
        {Modus::StopAtFormalErrors, Regelart::All, testIdNr, 1, true},
        {Modus::StopAtFormalErrors, Regelart::Period, "", 0, true},
        {Modus::Always, Regelart::All, "", 1, true},
        {Modus{7}, Regelart::All, "", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        TestRun run;
        run.parameters.modus = c.modus;
        run.parameters.regelart = c.regelart;
        bool rulesRan = false;
        run.add("IdNr", {1, 1, 1}, c.idNr).execute([&](MainValidatorController&) { rulesRan = true; });
        EXPECT_EQ(rulesRan, c.rulesRun);
        EXPECT_EQ(run.findings().size(), c.findings);
        EXPECT_EQ(run.store().hasValue({"IdNr", {1, 1, 1}, noUsb}), *c.idNr != '\0');
    }
}

TEST(ValidationCommand, StopsAlsoAtAnErrorThatTheReceiverHeldBefore) {
    TestRun run;
    run.parameters.modus = Modus::StopAtFormalErrors;
    // Put into the receiver before the run, which itself finds nothing wrong. The decision
    // therefore rests on the errors the receiver holds, not on those this run added.
    run.ergebnis.addFehler("R", "1", RtExternalIdentifier("/Antrag/Titel", 1, 1, noUsb), "falsch");
    run.logger.enabled = true;
    run.execute([](MainValidatorController&) { ADD_FAILURE() << "the rules ran"; });
    EXPECT_THAT(run.logger.lines,
                testing::Contains("info: Ende der Plausibilitaetspruefung, da Fehlern in der formalen Pruefung"));
}

TEST(CheckCommand, ChecksADataBlockWithDefaultParametersAndKeepsTheFirstValueOfAnInstance) {
    // Both steps are empty, so whatever is reported below comes from the formal check.
    const struct : IValidatorIntern {
        void prepareRun(MainValidatorController&) const override {}
        void runRuleGroups(MainValidatorController&, const ValidationParameters&) const override {}
    } noRules{};
    // A field may be named by its path or by its unique name.
    ListedDaten daten;
    daten.addWert(RtExternalIdentifier("/Antrag/Titel", 1, 1, noUsb), "zuerst");
    // The unique name leads to the same instance as the path above, so this value is a duplicate
    // and is dropped without an error.
    daten.addWert(RtExternalIdentifier("Titel", 1, 1, noUsb), "danach");
    daten.addWert(RtExternalIdentifier("/Antrag/Betrag", 1, 1, noUsb), "falsch");
    LoggerImpl logger;
    ErgebnisFacade ergebnis;

    CheckCommand command(noRules, sampleView(), logger, daten);
    command.runFormalCheck(ergebnis);
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 1);
    EXPECT_EQ(command.getFeldWerteSpeicher().getValue({"Titel", {1, 1}, noUsb}), "zuerst");
}

TEST(ValidationCommand, TracesItsPhases) {
    TestRun run;
    run.logger.enabled = true;
    run.parameters.modus = Modus::FormalCheckOnly;
    // The empty function is allowed here because the mode ends the run before the rules would be
    // called.
    run.add("Titel", {1, 1}, "a").execute({});

    // The list must match in full and in order, with one round of reading and advancing for the
    // single value. Addresses and durations differ between runs, so those lines are matched by
    // pattern.
    EXPECT_THAT(run.logger.lines,
                ElementsAre("debug: Starte die formale Pruefung",
                            MatchesRegex("trace: Neuer FeldWerteIteratorWrapper fuer iterator @0x[0-9a-f]+"),
                            StartsWith("trace: Aktuelles Element des FeldWerteIterators @"),
                            "trace: Field == /Antrag/Titel[1,1]",
                            MatchesRegex("trace: FeldWerteIterator @.* wird weitergeschaltet."),
                            MatchesRegex("trace: Die formale Pruefung benoetigt : [0-9]+ microsec"),
                            "info: Ende der Plausibilitaetspruefung, da nur formale Pruefung.",
                            StartsWith("trace: Die Validierung der neuen Schnittstelle benoetigt : ")));
}

TEST(ValidationCommand, BuildsNoLogTextThatIsNotWanted) {
    TestRun run;
    // The logger is left switched off, yet both the formal error and the rule result must still
    // arrive as findings.
    run.add("Titel", {1, 1}, "").execute([](MainValidatorController& controller) {
        controller.insertRuleResult("Titel", top(), "1", "falsch");
    });
    EXPECT_THAT(run.findingKeys(), ElementsAre("feldLeer", "1"));
    // This line is written even while logging is off. The lines that would name an instance or a
    // message are absent.
    EXPECT_THAT(run.logger.lines, ElementsAre("info: Starte alleRegeln"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
