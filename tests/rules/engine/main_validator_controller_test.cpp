/*
 * Checks how the controller turns calls made by rules into findings, log lines and exceptions. A
 * rule is begun first, and later findings and condition errors take its kind, name and USB setting
 * from there. Formal errors carry a fixed rule name instead and also mark the instance invalid in
 * the store. The last tests ask an application condition that the fixture itself implements, to
 * see how its answers and exceptions come back.
 */
#include <new>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/base/exceptions.h"
#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

TEST(Findings, TakeTheirKindAndNameFromTheCurrentRule) {
    // The kind 7 is no named value of the enumeration and ends up as Info, so an unexpected kind
    // still produces a finding.
    const struct {
        RuleKind kind;
        ErgebnisArt art;
        const char* logLine;
    } cases[] = {
        {RuleKind::Fehler, ErgebnisArt::Fehler, "debug: Fuege Fehler ein"},
        {RuleKind::Hinweis, ErgebnisArt::Hinweis, "debug: Fuege Hinweis ein"},
        {RuleKind{7}, ErgebnisArt::Info, "debug: Fuege Info ein"},
    };
    for (const auto& c : cases) {
        TestRun run;
        run.controller().beginRule("/Kind/R", c.kind, false);
        // Switched on after the rule has begun, so that the expected lines come from the insertion
        // alone.
        run.logger.enabled = true;
        // Name_1 is a unique name, and the log line shows the path instead. $#0$ reads the first
        // index behind the USB level, here 3.
        run.controller().insertRuleResult("Name_1", IterationState({noUsb, 3, 1}), "42", "Kind $#0$");

        ASSERT_THAT(run.findingKeys(), ElementsAre("42"));
        const ErgebnisEintrag& finding = run.findings()[0];
        EXPECT_EQ(finding.art, c.art);
        EXPECT_EQ(finding.regel, "/Kind/R");
        EXPECT_EQ(finding.text, "Kind 3");
        EXPECT_THAT(run.logger.lines, ElementsAre(c.logLine, "info: Regel '/Kind/R' feuert fuer '/Kind/Name[3,1]'"));
    }
}

TEST(Findings, CarryTheUsbNumberOfTheInputOnlyOnRequest) {
    // The input's USB number 4 is held internally as 1, which is what the state names. On request
    // it is turned back into 4, both in the finding and in the placeholder, even though the
    // placeholder names Gewinn, for which there is no input.
    for (const bool keepUsb : {false, true}) {
        TestRun run;
        run.add("Firma", {1, 1}, "a", 4).controller().beginRule("R", RuleKind::Fehler, keepUsb);
        run.controller().insertRuleResult("Firma", IterationState({1, 1, 1}), "1", "$Gewinn@e@1@1$");
        EXPECT_EQ(run.findings().at(0).identifier.getUsbNr(), keepUsb ? 4 : 1);
        EXPECT_EQ(run.findings().at(0).text, keepUsb ? "$/Betrieb/Gewinn[1,1]@4$" : "$/Betrieb/Gewinn[1,1]@1$");
    }
}

TEST(Findings, NameAKeyedInstanceByItsIndex) {
    TestRun run;
    run.add("Rolle", {1, 2, 1}, "B");
    // The state knows the partner by key B alone. Rolle stores B at index 2, so the finding gets
    // [1,2,1], although Lohn itself has no value.
    run.controller().insertRuleResult("Lohn", IterationState({noUsb, 1, keyLevelIndex, 1}, "B"), "1", "");
    EXPECT_EQ(describe(run.findings().at(0).identifier), "/Antrag/Partner/Lohn[1,2,1]");
}

TEST(Findings, AnEvaluationErrorIsReportedWhateverItsText) {
    // An exception text may hold dollar signs by chance. What resolves is replaced, and what does
    // not is kept as it came, because another exception at this point would lose the original
    // error.
    const std::pair<const char*, const char*> cases[] = {
        {"NoSuchElement", "NoSuchElement"},
        {"in Zeile $#1$", "in Zeile 1"},
        {"Muster '^a$' ist falsch", "Muster '^a$' ist falsch"},
        {"$a@b$", "$a@b$"},
        {"$Fremd@1@1$", "$Fremd@1@1$"},
    };
    for (const auto& [what, shown] : cases) {
        TestRun run;
        run.controller().insertEvaluationError("Titel", top(), "1", std::runtime_error(what));
        EXPECT_EQ(run.findings().at(0).text,
                  std::string("Es trat ein Fehler beim Auswerten der Datenprüfung auf: ") + shown);
    }
}

TEST(Findings, AFormalErrorFromARuleMakesTheInstanceInvalid) {
    TestRun run;
    // No rule was begun here, which is why the rule name expected below cannot come from one.
    run.controller().insertFormalError("Name_0", IterationState({noUsb, 1, 1, 1}), "mandatoryField",
                                       RuntimeFormalErrorEnum::MandatoryField);
    run.controller().insertFormalError("Titel", top(), "feldLeer", RuntimeFormalErrorEnum::FeldLeer);

    ASSERT_THAT(run.findingKeys(), ElementsAre("mandatoryField", "feldLeer"));
    EXPECT_EQ(run.findings()[0].regel, "formalePruefung");
    EXPECT_EQ(run.findings()[0].text, "Bitte geben Sie '$/Antrag/Person/Name[1,1,1]$' an.");
    EXPECT_EQ(run.findings()[1].text, "Der Wert des Feldes '$/Antrag/Titel[1,1]$' darf kein Leerstring sein.");
    EXPECT_TRUE(run.store().isInvalidInstance({"Titel", {1, 1}, noUsb}, false));
    EXPECT_EQ(run.store().collectInvalidInputs().size(), 2);
}

TEST(Findings, AFormalErrorFromARuleMayQuoteTheValue) {
    static constexpr MetaContainerDefinition containers[] = {{"/A"}};
    // The text mixes three forms: .Value and .Wert both give the value x, while the bare $Feld$
    // becomes the instance between dollar signs.
    static constexpr MetaFeldDefinition fields[] = {{.nummer = 0,
                                                     .uniqueName = "F",
                                                     .pfadName = "/A/F",
                                                     .format = sample::text,
                                                     .explicitlyMandatory = true,
                                                     .requiredText = "$<fieldName>.Value$ und $Feld.Wert$ in $Feld$"}};
    MetaDatenartVZApp root(sample::datenart, fields, containers);
    root.getMetaDataValidierung().setZeichensatz(sample::zeichensatz);
    TestRun run(root.getMetaDataValidierung());
    run.add("F", {1, 1}, "x").controller().insertFormalError("F", top(), "k", RuntimeFormalErrorEnum::MandatoryField);
    EXPECT_EQ(run.findings().at(0).text, "x und x in $/A/F[1,1]$");
}

// The fixture is the condition under test. It registers itself as B, the controller calls back
// into evaluate(), and that passes on whatever answer the test has set through ask().
class ApplicationCondition : public testing::Test, private IApplikationsBed {
protected:
    ApplicationCondition() {
        run.conditions["B"] = this;
        // The value is no valid amount, so the run holds one invalid input that the condition must
        // be given. Logging starts afterwards, so that these steps leave no lines.
        run.add("Betrag", {1, 1}, "falsch").controller().beginRule("R", RuleKind::Fehler, false);
        run.logger.enabled = true;
    }

    ValidationResult ask(std::string_view name, std::function<bool()> answer) {
        // Has to be set before the controller is asked, since evaluate() runs within that call.
        answer_ = std::move(answer);
        return run.controller().evaluateApplicationCondition(name, {"Titel", {1, 1}, noUsb});
    }

    TestRun run;

private:
    bool evaluate(const IDaten& /*daten*/, const IIdentifier& identifier, IdentifierSet& /*result*/,
                  const IdentifierSet& invalidInputs, ILogger& /*logger*/) override {
        // ask() passes the unique name Titel, but the condition receives the full path.
        EXPECT_EQ(describe(identifier), "/Antrag/Titel[1,1]");
        EXPECT_THAT(invalidInputs, ElementsAre(testing::Property(&IIdentifier::getName, "/Antrag/Betrag")));
        return answer_();
    }

    std::function<bool()> answer_;
};

TEST_F(ApplicationCondition, IsTrueOrFalse) {
    EXPECT_EQ(ask("B", [] { return true; }), ValidationResult::True);
    EXPECT_EQ(ask("B", [] { return false; }), ValidationResult::False);
}

TEST_F(ApplicationCondition, MustExist) {
    // The empty function would throw std::bad_function_call if it were called. The lookup of C
    // fails before that, and nothing is logged.
    EXPECT_THAT([&] { ask("C", {}); },
                ThrowsMessage<ValidatorException>("Applikationsbedingung 'C' für Regel 'R' fehlt"));
    EXPECT_THAT([&] { ask("C", {}); },
                testing::Throws<ValidatorException>(testing::Property(&ValidatorException::getDatenart, "Muster")));
    EXPECT_THAT(run.logger.lines, IsEmpty());
}

TEST_F(ApplicationCondition, IsLoggedWhenItThrows) {
    // Both exceptions reach the caller as a ValidatorException. The log tells them apart: a
    // std::exception adds its text, while the thrown int has none to show.
    EXPECT_THROW(ask("B", []() -> bool { throw std::logic_error("kaputt"); }), ValidatorException);
    EXPECT_THROW(ask("B", []() -> bool { throw 1; }), ValidatorException);
    EXPECT_THAT(run.logger.lines,
                ElementsAre("error: Applikationsbedingung 'B' in Regel 'R' wirft Exception: 'kaputt'.",
                            "error: Applikationsbedingung 'B' in Regel 'R' wirft unbekannte Exception"));
}

// std::bad_alloc derives from std::exception, so it needs handling of its own to escape the
// wrapping and logging that other exceptions get.
TEST_F(ApplicationCondition, LeavesALackOfMemoryAsItIs) {
    EXPECT_THROW(ask("B", []() -> bool { throw std::bad_alloc(); }), std::bad_alloc);
    EXPECT_THAT(run.logger.lines, IsEmpty());
}

}  // namespace
}  // namespace varnekrules_54_0::test
