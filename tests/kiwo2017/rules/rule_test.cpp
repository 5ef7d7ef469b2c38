/*
 * Checks what evaluating a rule does when its condition throws. A small rule set runs through the
 * real ValidationCommand on empty data: the first rule throws the exception type given as template
 * argument, the second reports. The entries left in the ErgebnisFacade show whether the failure
 * became a finding and whether the run went on; any other exception must leave run() unchanged in
 * type.
 */
#include "kiwo2017/rules/rule.h"

#include <exception>
#include <stdexcept>

#include <gtest/gtest.h>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/rules/groups.h"
#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/base/exceptions.h"
#include "rules/engine/run/validation_command.h"

namespace tavo_kiwo_2017::test {
namespace {

using varnekrules_54_0::MainValidatorController;
using varnekrules_54_0::ValidationParameters;

/// A rule whose condition throws, and then one that reports.
template <typename Exception>
struct FailingRuleSet : varnekrules_54_0::IValidatorIntern {
    void prepareRun(MainValidatorController& /*controller*/) const override {}
    void runRuleGroups(MainValidatorController& controller, const ValidationParameters& /*parameters*/) const override {
        Rule({lohnsteueranmeldung, "R", "1", "Jahr", "text", RuleKind::Hinweis}, [](Run, State) -> bool {
            // Needs an Exception that can be built from a C string, which is why CallersFailure
            // has such a constructor.
            throw Exception("kaputt");
        }).evaluate(controller);
        // This rule is reached only if evaluate() of the first one returned, so its finding proves
        // that the failure did not end the run.
        Rule({anmeldungssteuern, "S", "2", "Erstellungsdatum", "weiter"}, [](Run, State) {
            return true;
        }).evaluate(controller);
    }

    std::vector<varnekrules_54_0::ErgebnisEintrag> run() const {
        varnekrules_54_0::LoggerImpl logger;
        varnekrules_54_0::ErgebnisFacade ergebnis;
        varnekrules_54_0::ValidationCommand(*this, {}, Meta_tavo_kiwo_2017::instance().getMetaDataValidierung(), logger)
            .execute(varnekrules_54_0::DatenImpl(), {}, ergebnis);
        return ergebnis.getEintraege();
    }
};

/// What a callback of the program that runs the rules threw, on its way through them.
struct CallersFailure : varnekrules_54_0::CallerFailure {
    // The exception carried inside is a runtime_error, so the test also shows that the content
    // does not turn a CallerFailure into a finding.
    explicit CallersFailure(const char* text) : CallerFailure(std::make_exception_ptr(std::runtime_error(text))) {}
};

TEST(Rule, TurnsOnlyARuntimeErrorIntoAFinding) {
    using varnekrules_54_0::ErgebnisArt;
    using varnekrules_54_0::noUsb;
    using varnekrules_54_0::RtInternalIdentifier;
    const auto result = FailingRuleSet<std::runtime_error>().run();
    ASSERT_EQ(result.size(), 2U);
    // The failed rule keeps its own kind, key and field; only the text is replaced.
    EXPECT_EQ(result[0].art, ErgebnisArt::Hinweis);
    EXPECT_EQ(result[0].regel, "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/R");
    EXPECT_EQ(result[0].schluessel, "1");
    EXPECT_EQ(result[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
    EXPECT_EQ(result[0].identifier,
              RtInternalIdentifier("/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Jahr", {1, 1, 1, 1}, noUsb));
    EXPECT_EQ(result[1].art, ErgebnisArt::Fehler);
    EXPECT_EQ(result[1].regel, "/Anmeldungssteuern/S");
    EXPECT_EQ(result[1].identifier, RtInternalIdentifier("/Anmeldungssteuern/Erstellungsdatum", {1, 1}, noUsb));

    // std::invalid_argument derives from std::logic_error, not from std::runtime_error, so it has
    // to pass through.
    EXPECT_THROW(FailingRuleSet<std::invalid_argument>().run(), std::invalid_argument);
    EXPECT_THROW(FailingRuleSet<CallersFailure>().run(), varnekrules_54_0::CallerFailure);
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
