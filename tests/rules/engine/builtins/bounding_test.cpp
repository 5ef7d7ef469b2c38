#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Bounding, CutsEachLevelToItsOwnMaximum) {
    TestRun run;
    run.add("Umsatz", {2, 3, 1}, "1.00", 1).add("Firma", {1, 1}, "a", 2).add("Bemerkung", {1, 2}, "a");
    const Builtins& c = run.controller();
    EXPECT_EQ(c.maxIndexAtLevel(0), 2);
    EXPECT_EQ(c.maxIndexAtLevel(1), 3);
    const struct {
        const char* field;
        bool cut;
        int combinations;
    } cases[] = {
        {"Umsatz@1-9@1-9@1-9@1-9", true, 2 * 2 * 3 * 2},
        {"Umsatz@1-2@1-2@1-3@1-2", false, 2 * 2 * 3 * 2},
        {"Umsatz@1-9@1@1@1", true, 2},
        {"Firma@1@1@1-9", true, 2},             // The last level of a field is its Zeile,
        {"/Betrieb/Filiale@1@1@1-9", true, 3},  // that of a group is not.
        {"Titel@1-9@1@1", true, 1},             // The sub-areas are another form's.
    };
    for (const auto& x : cases) {
        FieldInstanceIterator iterator(field(x.field));
        EXPECT_EQ(c.boundByStoredMaxima(iterator), x.cut) << x.field;
        EXPECT_EQ(iterator.combinationCount(), x.combinations) << x.field;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
