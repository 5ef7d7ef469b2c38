/*
 * Checks rounding and the absolute value on a negative amount, where the direction shows.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Numbers, AreRoundedAndLoseTheirSign) {
    TestRun run;
    run.add("Betrag", {1, 1}, "-2.45");
    const Builtins& c = run.controller();
    const RtInternalIdentifier betrag = instance("Betrag@-2@1@1");
    // Down means towards the smaller number, so -2.45 becomes -3 and not -2; at one decimal, the
    // exact half goes away from zero.
    EXPECT_EQ(show(c.roundDown(betrag, 0)), "-3");
    EXPECT_EQ(show(c.roundUp(betrag, 1)), "-2.4");
    EXPECT_EQ(show(c.roundHalf(betrag, 0)), "-2");
    EXPECT_EQ(show(c.roundHalf(betrag, 1)), "-2.5");
    EXPECT_EQ(show(c.absOf(top(), field("Betrag@-2@1@1"))), "2.45");
}

}  // namespace
}  // namespace varnekrules_54_0::test
