/*
 * Expands field templates into concrete instances and checks which ones come out and in what
 * order. A template gives a number, a range or a marker per level, with the USB number as level 0,
 * and the iteration state fills the marked levels. Stored data may then cut or filter the ranges.
 * The group iterator has an outer walk over group instances and, within it, one over the instances
 * of its fields.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;

std::vector<std::string> instancesOf(const FieldInstanceIterator& iterator) {
    std::vector<std::string> instances;
    for (FieldInstanceRunner runner = iterator.instances(); runner.hasNext();) {
        instances.push_back(describe(runner.next()));
    }
    return instances;
}

// Takes the iterator by reference and drains it from where it stands, so a test can draw or skip
// instances first.
std::vector<std::string> rest(GroupInstanceIterator& iterator) {
    std::vector<std::string> instances;
    while (const auto instance = iterator.next()) {
        instances.push_back(describe(*instance));
    }
    return instances;
}

TEST(FieldInstanceIterator, TakesMarkedLevelsFromTheState) {
    const IterationState state({7, 3, 1});
    // The state's 7 fills the USB level and its 3 the next one. The state's last entry, 1, is not
    // used, because the template has its own range 2-3 there.
    EXPECT_THAT(instancesOf(FieldInstanceIterator(field("F@e@e@2-3"), state)), ElementsAre("F[3,2]@7", "F[3,3]@7"));
    EXPECT_THAT(instancesOf({RtInternalIdentifier("F", {enclosingIndex, 5}, noUsb), state}), ElementsAre("F[3,5]"));

    // The second level is marked, but the state has just one entry to fill it from.
    EXPECT_THROW(FieldInstanceIterator(field("F@1@e"), IterationState({7})), std::invalid_argument);
    EXPECT_THROW(FieldInstanceIterator(field("F@1@2-1")).firstInstance(), std::runtime_error);
    EXPECT_THROW(startEndIndicesToLayerSpecs(std::array{1, 2}, std::array{3}), std::invalid_argument);
}

TEST(FieldInstanceIterator, HandsOnSuffixAndKeyEvenAfterItIsGone) {
    // The iterator is a temporary that dies at the end of this statement, so the runner must not
    // refer back to it.
    FieldInstanceRunner runner =
        FieldInstanceIterator(field("F@-2@-6@1->Satz"), IterationState({noUsb, keyLevelIndex}, "K")).instances();
    const RtInternalIdentifier instance = runner.next();
    EXPECT_EQ(instance, RtInternalIdentifier("F", {semanticIndex, 1}, noUsb, "", SemanticIndexSpec("K")));
    EXPECT_EQ(instance.getSuffix(), "Satz");

    // Without a key in the state, the key level has nothing to name, and the walk is empty instead
    // of failing.
    EXPECT_FALSE(FieldInstanceIterator(field("F@-2@-6@1"), IterationState({noUsb, 1})).instances().hasNext());
}

TEST(FieldInstanceIterator, LimitsEveryLevelToWhatIsStored) {
    TestRun run;
    run.add("Kosten", {2, 1, 1}, "1.00").add("Bemerkung", {1, 2}, "a");

    FieldInstanceIterator byName(field("Kosten@-2@1-9@1-9@1-9"));
    EXPECT_TRUE(byName.limitFrom(run.store(), 0));
    // The last level reaches 2 although Kosten is stored there at 1: the row of Bemerkung, 2,
    // counts for the limit too.
    EXPECT_THAT(instancesOf(byName), ElementsAre("Kosten[1,1,1]", "Kosten[1,1,2]", "Kosten[2,1,1]", "Kosten[2,1,2]"));
    EXPECT_FALSE(byName.limitFrom(run.store(), 0));

    FieldInstanceIterator byPath(field("/Kind/Betreuung@-2@3-4@1-9"));
    // Limiting starts at level 2, so the range 3-4 at level 1 stays although the highest stored
    // index there is 2, while 1-9 shrinks to 1.
    EXPECT_TRUE(byPath.limitFrom(run.store(), 2));
    EXPECT_THAT(instancesOf(byPath), ElementsAre("/Kind/Betreuung[3,1]", "/Kind/Betreuung[4,1]"));
}

TEST(FieldInstanceIterator, FiltersOnlyLargeIterations) {
    TestRun run;
    run.add("Kosten", {4, 3, 1}, "1.00");

    FieldInstanceIterator small(field("Kosten@-2@1-10@1-10@1"));
    EXPECT_FALSE(small.useFilter(run.store()));
    EXPECT_EQ(instancesOf(small).size(), 100);

    // This makes 10 * 11 = 110 combinations. The 100 of the case before still run unfiltered.
    FieldInstanceIterator large(field("Kosten@-2@1-10@1-11@1"));
    EXPECT_TRUE(large.useFilter(run.store()));
    // Index 1 stays in a level even where nothing is stored, but 3 passes just under the 4 it was
    // stored with, so [1,3,1] is missing.
    EXPECT_THAT(instancesOf(large), ElementsAre("Kosten[1,1,1]", "Kosten[4,1,1]", "Kosten[4,3,1]"));
}

TEST(GroupInstanceIterator, WalksFieldAfterFieldWithinEachGroupInstance) {
    const IdentifierTemplate fields[] = {field("Kindergeld@-2@1-4@1-2"), field("Name_1@-2@1-4@1")};
    GroupInstanceIterator iterator(field("/Kind@-2@1-3"), fields, {});
    EXPECT_EQ(iterator.combinationCount(), 3);
    EXPECT_EQ(describe(iterator.next().value()), "Kindergeld[1,1]");
    // Drops what is left of group 1, which is Kindergeld[1,2] and Name_1[1,1].
    EXPECT_TRUE(iterator.skipGroup());
    EXPECT_THAT(rest(iterator), ElementsAre("Kindergeld[2,1]", "Kindergeld[2,2]", "Name_1[2,1]", "Kindergeld[3,1]",
                                            "Kindergeld[3,2]", "Name_1[3,1]"));
    EXPECT_FALSE(iterator.skipGroup());
    EXPECT_THROW(GroupInstanceIterator(field("/Kind@-2@2-1"), fields, {}), std::runtime_error);

    TestRun run;
    // Narrowing also starts the drained iterator again. The stored Name_1[2,1] cuts the groups to
    // 2 and the rows of Kindergeld to 1.
    iterator.narrow(run.add("Name_1", {2, 1}, "a").store());
    EXPECT_THAT(rest(iterator), ElementsAre("Kindergeld[1,1]", "Name_1[1,1]", "Kindergeld[2,1]", "Name_1[2,1]"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
