/*
 * Checks that rules are not evaluated while a sub-area with values lacks its index field, here
 * BetriebNr, and that the reason is logged.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(RuleFrame, SkipsRulesWhenASubAreaLacksItsIndexField) {
    TestRun complete(SampleVariant::UsbIndexFeld);
    complete.add("BetriebNr", {1, 1}, "7", 1).add("Firma", {1, 1}, "a", 1);
    EXPECT_TRUE(complete.controller().isRuleEvaluable());

    TestRun run(SampleVariant::UsbIndexFeld);
    run.add("Firma", {1, 1}, "a", 1);
    run.controller().beginRule("Regel", RuleKind::Fehler, false);
    run.logger.enabled = true;
    EXPECT_FALSE(run.controller().isRuleEvaluable());
    // Stops the test here if nothing was logged, since back() on an empty container is undefined.
    ASSERT_FALSE(run.logger.lines.empty());
    EXPECT_NE(run.logger.lines.back().find("da nicht alle USB Index Felder korrekt angegeben sind."),
              std::string::npos);
}

}  // namespace
}  // namespace varnekrules_54_0::test
