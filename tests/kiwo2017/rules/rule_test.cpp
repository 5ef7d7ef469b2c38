#include "kiwo2017/rules/rule.h"

#include <gtest/gtest.h>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/rules/groups.h"
#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/engine/run/validation_command.h"

namespace tavo_kiwo_2017::test {
namespace {

using varnekrules_54_0::MainValidatorController;
using varnekrules_54_0::ValidationParameters;

/// One rule whose condition throws.
template <typename Exception>
struct FailingRuleSet : varnekrules_54_0::IValidatorIntern {
    void prepareRun(MainValidatorController& /*controller*/) const override {}
    void runRuleGroups(MainValidatorController& controller, const ValidationParameters& /*parameters*/) const override {
        Rule({lohnsteueranmeldung, "R", "1", "Jahr", "text", RuleKind::Hinweis}, [](Run, State) -> bool {
            throw Exception("kaputt");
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

TEST(Rule, TurnsOnlyARuntimeErrorIntoAFinding) {
    const auto result = FailingRuleSet<std::runtime_error>().run();
    ASSERT_EQ(result.size(), 1U);
    EXPECT_EQ(result[0].art, varnekrules_54_0::ErgebnisArt::Hinweis);
    EXPECT_EQ(result[0].text, "Es trat ein Fehler beim Auswerten der Datenprüfung auf: kaputt");
    EXPECT_THROW(FailingRuleSet<std::invalid_argument>().run(), std::invalid_argument);
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
