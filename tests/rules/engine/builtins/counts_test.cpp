/*
 * Checks the counts of present instances, of instances with a given value and of groups with a
 * present field, and the highest present index. A missing instance marks a count "L", as it could
 * still raise it, and a refused value can turn the answer into "0 I". An empty list differs from a
 * list of absent fields: its zero is certain.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Counts, KnowWhetherTheyAreComplete) {
    // A gap matters to the counts but not to the highest index: rows 1 and 3 of 1-3 give "2 L" and
    // a certain "3", while rows 1 and 2 give "2 L" for both. A count of zero cannot shrink, hence
    // "0 L" even under a predicate.
    const struct {
        Texts values;
        const char *field, *present, *matching, *maxIndex;
    } cases[] = {
        {{"a", "b", "a"}, "Bemerkung@-2@1@1-3", "3", "2", "3"},
        {{"a", "", "b"}, "Bemerkung@-2@1@1-3", "2 L", "1 L", "3"},
        {{"a", "a"}, "Bemerkung@-2@1@1-3", "2 L", "2 L", "2 L"},
        {{}, "Bemerkung@-2@1@1-3", "0 L", "0 L", "0 L"},
        {{"a", refused, "a"}, "Bemerkung@-2@1@1-3", "0 I", "0 I", "0 I"},
        {{"a", "b"}, "?Bemerkung@-2@1@1-2", "2 LS", "1 LS", "2"},
        {{"b", "b"}, "?Bemerkung@-2@1@1-2", "2 LS", "0 L", "2"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(testing::PrintToString(x.values));
        TestRun run;
        for (int zeile = 1; const std::string& value : x.values) {
            if (!value.empty()) {
                run.add("Bemerkung", {1, zeile}, value);
            }
            // Moves on past an empty text too, which leaves a hole in the row numbers.
            ++zeile;
        }
        const auto list = fields({x.field});
        EXPECT_EQ(show(run.controller().countPresent(top(), list)), x.present);
        EXPECT_EQ(show(run.controller().countWithText("a", top(), list)), x.matching);
        EXPECT_EQ(show(run.controller().maxPresentIndex(top(), list)), x.maxIndex);
    }
}

TEST(Counts, OfAnEmptyListAreACertainZero) {
    TestRun run;
    EXPECT_EQ(show(run.controller().countPresent(top(), {})), "0");
    EXPECT_EQ(show(run.controller().countWithText("a", top(), {})), "0");
}

TEST(Counts, RefuseTheHighestIndexOfAFieldWithoutIndex) {
    TestRun run;
    EXPECT_EQ(thrownMessage([&] { run.controller().maxPresentIndex(top(), fields({"Bemerkung@-2"})); }),
              "Fehlerhafte Codeerzeugung: Das Feld 'Bemerkung' hat keinen Index.");
}

TEST(Counts, MatchNumbersByValue) {
    TestRun run;
    addColumn(run, "PostenNr", {1}, {"007", "8"});
    const auto list = fields({"PostenNr@-2@1@1-2@1"});
    EXPECT_EQ(show(run.controller().countWithNumber(number("7"), top(), list)), "1");
    // As a text, "7.0" does not equal the stored "007", though both are the number 7.
    EXPECT_EQ(show(run.controller().countWithText("7.0", top(), list)), "0");
}

TEST(Counts, TakeAGroupWithARefusedValueOnlyWhenItHasASoundOneToo) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"Ida", "", "Ole"});
    addColumn(run, "Kindergeld", {}, {refused, refused});
    EXPECT_EQ(show(run.controller().countPresent(top(), fields({"/Kind@-2@1", "/Kind@-2@3"}))), "2");
    // Group 2 holds nothing but a refused value and spoils the whole count; group 1 has one as
    // well, but also the name "Ida".
    EXPECT_EQ(show(run.controller().countPresent(top(), fields({"/Kind@-2@1-3"}))), "0 I");
}

TEST(Counts, StayIncompleteWhenTheCombinationsExceed32Bits) {
    TestRun run;
    run.add("Rate", {1, 1, 1, 1}, "1.00");
    // The templates span 2^32 and 2^31 combinations; in 32 bits the first would wrap to 0. Both
    // contain the one stored instance, hence 2.
    const auto list = fields({"Rate@-2@1-65536@1-65536@1@1", "Rate@-2@1-65536@1-32768@1@1"});
    EXPECT_EQ(show(run.controller().countPresent(top(), list)), "2 L");
}

TEST(Counts, CountAGroupOnceHoweverManyOfItsFieldsArePresent) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"Ida", "", "Ole"});
    addColumn(run, "Kindergeld", {}, {"1.00", "2.00"});
    addColumn(run, "Geburtsdatum_1", {}, {"", refused});
    const auto count = [&](std::string_view group, std::initializer_list<std::string_view> members) {
        return show(run.controller().countPresentInGroups(top(), {{field(group), fields(members)}}));
    };
    // Groups 1 and 3 have a name and groups 1 and 2 an amount, so group 1 is present twice but
    // counted once.
    EXPECT_EQ(count("/Kind@-2@1-3", {"Name_1@-2@1-4@1", "Kindergeld@-2@1-4@1-2"}), "3");
    EXPECT_EQ(count("/Kind@-2@1-4", {"Name_1@-2@1-4@1", "Kindergeld@-2@1-4@1-2"}), "3 L");
    EXPECT_EQ(count("/Kind@-2@1-3", {"Name_1@-2@1-4@1"}), "2 L");
    EXPECT_EQ(count("/Kind@-2@1-3", {"Name_1@-2@1-4@1", "Geburtsdatum_1@-2@1-4@1"}), "0 I");
}

}  // namespace
}  // namespace varnekrules_54_0::test
