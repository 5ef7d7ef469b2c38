/*
 * Checks comparisons between the values of two field lists, and duplicates within one list. Values
 * are first collected as texts or numbers, with gaps and refused values noted alongside, and the
 * answer then depends on both. A shared value is proof enough for an intersection, whereas a claim
 * that something is not there can be weakened by a gap or blocked by a refused value.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(ValueSets, CompareTheValuesOfTwoColumns) {
    // A gap among the own values leaves disjoint open but cannot undo that a is not contained. A
    // gap among the others leaves both open. In the last case b is not found, but the refused
    // value keeps notContained from being claimed.
    const struct {
        Texts own, others;
        ValidationResult disjoint, intersect, notContained;
    } cases[] = {
        {{"a", "b"}, {"c", "d"}, True, False, True},      {{"a", "b"}, {"b", "c"}, False, True, True},
        {{"a", "b"}, {"b", "a"}, False, True, False},     {{"a", ""}, {"c", "d"}, Unknown, False, True},
        {{"a", "b"}, {"c", ""}, Unknown, False, Unknown}, {{"a"}, {"c"}, Unknown, False, Unknown},
        {{}, {"c", "d"}, Unknown, False, False},          {{"a", "b"}, {}, Unknown, False, Unknown},
        {{refused, "a"}, {"c", "d"}, False, False, True}, {{"a", "b"}, {refused, "a"}, False, True, False},
    };
    const auto own = fields({"Name_1@-2@1-2@1"});
    const auto others = fields({"Einrichtung@-2@1@1-2@1"});
    for (const auto& x : cases) {
        SCOPED_TRACE(testing::PrintToString(x.own) + testing::PrintToString(x.others));
        TestRun run;
        addColumn(run, "Name_1", {}, x.own);
        addColumn(run, "Einrichtung", {1}, x.others);
        EXPECT_EQ(run.controller().valuesDisjoint(top(), own, others), x.disjoint);
        EXPECT_EQ(run.controller().valuesIntersect(top(), own, others), x.intersect);
        EXPECT_EQ(run.controller().valuesNotContained(top(), own, others), x.notContained);
    }
}

TEST(ValueSets, CompareAsNumbersWhenTheFirstFieldIsANumberField) {
    TestRun run;
    run.add("Betrag", {1, 1}, "1.00").add("Titel", {1, 1}, "1").add("Name_1", {1, 1}, "Ida");
    const Builtins& c = run.controller();
    // The first field of the first list sets the kind of comparison. With Betrag first, 1.00 and 1
    // are equal numbers; with Titel first, they are different texts.
    EXPECT_EQ(c.valuesIntersect(top(), fields({"Betrag@-2@1@1"}), fields({"Titel@-2@1@1"})), True);
    EXPECT_EQ(c.valuesIntersect(top(), fields({"Titel@-2@1@1"}), fields({"Betrag@-2@1@1"})), False);
    EXPECT_EQ(c.duplicateValues(top(), fields({"Betrag@-2@1@1", "Titel@-2@1@1"})), True);
    EXPECT_EQ(c.duplicateValues(top(), fields({"Titel@-2@1@1", "Betrag@-2@1@1"})), False);
    // Betrag asks for numbers, and Ida cannot be compared as one.
    EXPECT_THROW(c.valuesDisjoint(top(), fields({"Betrag@-2@1@1"}), fields({"Name_1@-2@1@1"})), std::runtime_error);
    // Without a first field there is nothing to take the kind of comparison from.
    EXPECT_THROW(c.valuesDisjoint(top(), {}, fields({"Titel@-2@1@1"})), std::out_of_range);
}

TEST(ValueSets, AreUncertainUnderAPredicate) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"a", "b"});
    const Builtins& c = run.controller();
    const auto plain = fields({"Name_1@-2@1-2@1"});
    const auto picked = fields({"?Name_1@-2@1-2@1"});
    // A predicate on either side is enough to lower the answer, although both templates cover the
    // same children.
    EXPECT_EQ(c.valuesIntersect(top(), picked, plain), Unknown);
    EXPECT_EQ(c.valuesIntersect(top(), plain, picked), Unknown);
    EXPECT_EQ(c.valuesDisjoint(top(), picked, CollectedTexts{{"c"}}), Unknown);
    EXPECT_EQ(c.valuesNotContained(top(), picked, CollectedTexts{{"a"}}), Unknown);
    EXPECT_EQ(c.duplicateValues(top(), fields({"?Name_1@-2@1-2@1", "Name_1@-2@1@1"})), Unknown);
}

TEST(ValueSets, LeaveTheZeileUncutWhereAFurtherValueWouldMatter) {
    TestRun run;
    // Column 1 has a value, column 2 a gap and column 3 a refused value. Collecting must go on
    // past both to reach column 3, or invalid would stay unset.
    run.add("Bemerkung", {1, 1}, "a").add("Bemerkung", {1, 3}, refused);
    EXPECT_TRUE(run.controller().collectValueTexts(top(), fields({"Bemerkung@-2@1@1-3"})).invalid);
}

TEST(ValueSets, FindDuplicatesAmongThePresentValues) {
    // Two gaps or two refused values are not duplicates of each other. The range also runs to a
    // fourth, unstored child, which must not add one.
    const struct {
        Texts names;
        ValidationResult duplicates;
    } cases[] = {
        {{"a", "b", "a"}, True},
        {{"a", "b", "c"}, False},
        {{"", "", "a"}, False},
        {{refused, refused, "a"}, False},
    };
    for (const auto& x : cases) {
        TestRun run;
        addColumn(run, "Name_1", {}, x.names);
        EXPECT_EQ(run.controller().duplicateValues(top(), fields({"Name_1@-2@1-4@1"})), x.duplicates) << &x - cases;
        // Unlike the comparison of two lists, an empty list does not throw here.
        EXPECT_EQ(run.controller().duplicateValues(top(), {}), False);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
