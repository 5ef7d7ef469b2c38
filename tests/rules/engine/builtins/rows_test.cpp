/*
 * Checks rows made of several columns: whether a filled row follows an empty one, whether second
 * indices run on without a break, and whether rows repeat each other. The row to judge comes from
 * the iteration state, whose indices replace each e in the column templates. Absent and refused
 * cells are told apart throughout, since a gap can match another gap but a refused value cannot.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Rows, MustNotFollowAnEmptyRow) {
    // With a and c stored, row 2 is empty and row 3 follows a gap. A refused value in row 2 does
    // not make it empty, but neither does it let the numbering count as consecutive. An empty row
    // under test is no fault, as with row 3 of the second-to-last kind of case, where only row 1
    // is filled.
    const struct {
        Texts values;
        int row;
        ValidationResult afterGap, consecutive;
    } cases[] = {
        {{"a"}, 1, False, Unknown}, {{"a", "b", "c"}, 3, False, Unknown},   {{"a", "", "c"}, 3, Unknown, False},
        {{"a"}, 3, False, Unknown}, {{"a", refused, "c"}, 3, False, False}, {{}, 2, False, False},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(testing::PrintToString(x.values));
        TestRun run;
        addColumn(run, "Einrichtung", {2}, x.values);
        const IterationState state({noUsb, 2, x.row, 1});
        // Kosten is never stored here, so a single filled column is enough to make a row count as
        // filled.
        const auto columns = fields({"Kosten@-2@e@e@1", "Einrichtung@-2@e@e@1"});
        EXPECT_EQ(run.controller().zeilenNichtAufsteigend(state, columns), x.afterGap);
        EXPECT_EQ(run.controller().secondIndicesConsecutive(state, fields({"Einrichtung@-2@e@1-3@1"})), x.consecutive);
    }
}

TEST(Rows, NeedASecondIndex) {
    TestRun run;
    run.add("Name_1", {1, 1}, "Ida");
    // The state has only the index of the first level, so there is no row to look at; the template
    // below lacks it in the same way.
    EXPECT_THROW(run.controller().zeilenNichtAufsteigend(IterationState({noUsb, 1}), {}), std::invalid_argument);
    EXPECT_THROW(run.controller().secondIndicesConsecutive(top(), fields({"/Kind@-2@1"})), std::invalid_argument);
}

TEST(Rows, AreEqualWhenTheirValuesAndTheirGapsAre) {
    // Numbers are compared by value, so 1 equals 1.0. A gap equals only a gap, which lowers the
    // answer to Unknown, and rows without any value are never equal.
    const Row full{{"a"}, {number("1")}};
    const Row withGap{{"a"}, {std::nullopt}};
    const Row onlyGaps{{std::nullopt}, {std::nullopt}};
    EXPECT_EQ(Builtins::compareRows(full, {{"a"}, {number("1.0")}}), True);
    EXPECT_EQ(Builtins::compareRows(full, {{"a"}, {number("2")}}), False);
    EXPECT_EQ(Builtins::compareRows(full, {{"b"}, {number("1")}}), False);
    EXPECT_EQ(Builtins::compareRows(full, withGap), False);
    EXPECT_EQ(Builtins::compareRows(withGap, withGap), Unknown);
    EXPECT_EQ(Builtins::compareRows(onlyGaps, onlyGaps), False);
    EXPECT_EQ(Builtins::compareRows({}, {}), False);
}

TEST(Rows, RepeatOneAnotherAcrossTheOpenedLevels) {
    TestRun run;
    addColumn(run, "Einrichtung", {1}, {"Hort", "Kita", "Hort"});
    addColumn(run, "Kosten", {1}, {"", "5.00", ""});
    addColumn(run, "Einrichtung", {2}, {"Kita", "Hort", "Kita"});
    addColumn(run, "Kosten", {2}, {"5.00", refused, "6.00"});
    const auto columns = fields({"Einrichtung@-2@e@e@1", "Kosten@-2@e@e@1"});
    const auto repeatedRows = [&](const std::vector<int>& levels) {
        // Each set of levels starts with a fresh cache, which its nine calls then share.
        RepetitionNotUniqueErrorCache cache;
        std::string found;
        for (const int kind : {1, 2, 3}) {
            for (const int row : {1, 2, 3}) {
                const IterationState state({noUsb, kind, row, 1});
                if (run.controller().rowRepeated(state, columns, levels, cache) == True) {
                    found += std::to_string(kind) + "." + std::to_string(row) + " ";
                }
            }
        }
        return found;
    };
    // With only level 2 opened, rows are compared within one child: 1.1 and 1.3 are both Hort
    // without costs, and the shared gap still counts as a repetition.
    EXPECT_EQ(repeatedRows({2}), "1.1 1.3 ");
    // Opening level 1 too lets 1.2 meet 2.1, both Kita with 5.00. Row 2.2 stays out because its
    // costs are refused, 2.3 because 6.00 differs.
    EXPECT_EQ(repeatedRows({1, 2}), "1.1 1.2 1.3 2.1 ");
}

}  // namespace
}  // namespace varnekrules_54_0::test
