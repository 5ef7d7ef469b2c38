/*
 * Walks the index combinations between a start and an end vector and compares the visited states
 * as text. A specification holds the bounds, and its iterator produces the states with the last
 * level moving fastest. Keys, a filter or a predicate narrow what is visited, while counting,
 * limiting and pinning work on the bounds without a walk.
 */
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

/// The states of a walk, as "1,2 1,3", with a key after its indices.
std::string walk(const IterationSpec& spec) {
    std::string text;
    for (IterationStateIterator states = spec.iterator(); states.hasNext();) {
        const IterationState state = states.next();
        text += (text.empty() ? "" : " ") + indexList(state.getIndices()) + state.getKey();
    }
    return text;
}

TEST(Iteration, MovesTheLastLevelFastest) {
    EXPECT_EQ(walk({{1, 1}, {2, 3}}), "1,1 1,2 1,3 2,1 2,2 2,3");
    // The end is the largest int, so the walk has to stop there without stepping beyond it, which
    // would overflow.
    EXPECT_EQ(walk({{INT_MAX - 1}, {INT_MAX}}), "2147483646 2147483647");

    IterationStateIterator states = IterationSpec({noUsb, 1}, {noUsb, 1}).iterator();
    EXPECT_EQ(states.next().getIndices(), IndexVector({noUsb, 1}));
    EXPECT_THAT([&] { states.next(); }, testing::ThrowsMessage<std::runtime_error>("NoSuchElement"));
}

TEST(Iteration, HasAFirstStateEvenWhenItIsEmpty) {
    // The second level runs from 3 to 2 and is empty, which empties the whole walk, yet the first
    // state is still the plain start vector.
    const IterationSpec emptyLevel({1, 3}, {2, 2});
    EXPECT_EQ(walk(emptyLevel), "");
    EXPECT_EQ(emptyLevel.firstState().getIndices(), IndexVector({1, 3}));

    const IterationSpec noKeys({3, keyLevelIndex, 1}, {3, keyLevelIndex, 2});
    EXPECT_EQ(walk(noKeys), "");
    // No store is given, so the key level has no keys to run over. The first state puts index 1 in
    // its place.
    EXPECT_EQ(noKeys.firstState().getIndices(), IndexVector({3, 1, 1}));

    EXPECT_THROW(IterationSpec({1, 1}, {1}), std::invalid_argument);
}

TEST(Iteration, RunsAKeyLevelOverTheStoredKeysOrAFixedOne) {
    TestRun run;
    run.add("Rolle", {1, 1, 1}, "B").add("Rolle", {1, 2, 1}, "A").add("PostenNr", {1, 1, 1}, "07");
    const IndexVector start{noUsb, 1, keyLevelIndex, 1};
    const IndexVector end{noUsb, 1, keyLevelIndex, 2};

    IterationSpec spec(start, end, {"/Antrag/Partner"}, run.store());
    // Keys come in sorted order, so A precedes B although B has the lower index. The level behind
    // the key runs through 1 and 2 for one key before the next key follows.
    EXPECT_EQ(walk(spec), "-2,1,-6,1A -2,1,-6,2A -2,1,-6,1B -2,1,-6,2B");
    spec.setFixedKey("X");
    EXPECT_EQ(walk(spec), "-2,1,-6,1X -2,1,-6,2X");

    const LayerIndexSets& filter = run.store().getLayerIndexSets();
    // The text 17 is index 1 followed by key 7, which was stored as 07. Keys of both groups form
    // one sorted sequence, and the filter drops index 2 of the last level because nothing is
    // stored there.
    EXPECT_EQ(walk({start, end, filter, {"/Antrag/Partner", "/Antrag/Posten"}, run.store()}),
              "-2,1,-6,17 -2,1,-6,1A -2,1,-6,1B");
}

TEST(Iteration, FiltersAllButTheFirstIndexOfALevel) {
    LayerIndexSets filter;
    // Stored are the indices 4 and 2 under USB number 3. Index 1 passes anyway, as the start of
    // its level.
    filter.add({"F", {4, 2}, 3});
    EXPECT_EQ(walk({{3, 1, 1}, {3, 5, 3}, filter, -1}), "3,1,1 3,4,1 3,4,2");
    // With 0 as the last argument, index 2 also passes under 1, though it was stored under 4. With
    // -1 it does not.
    EXPECT_EQ(walk({{3, 1, 1}, {3, 5, 3}, filter, 0}), "3,1,1 3,1,2 3,4,1 3,4,2");
}

TEST(Iteration, VisitsWhatThePredicateAcceptsWithinItsOwnCopyOfTheEnclosingState) {
    const struct : IterationPredicate {
        bool test(const IterationState& state) const override {
            return state.getLastIndex() > state.getEnclosing()->getLastIndex();
        }
    } afterEnclosing{};
    // The enclosing state is a temporary that is gone before the walk begins, so a mere reference
    // would dangle. The predicate is passed by address and has to outlive the walk. The enclosing
    // last index is 2, which leaves 3 and 4.
    const IterationSpec spec({1, 1}, {2, 4}, &afterEnclosing, IterationState({noUsb, 2}));
    EXPECT_EQ(walk(spec), "1,3 1,4 2,3 2,4");
}

TEST(IterationSpec, CountsCombinationsWithoutOverflow) {
    // Two negative level sizes must not multiply to a positive count, so {-5, -5, 2} gives 0.
    // 65536 * 65536 would wrap to 0 in 32 bits and is capped at INT_MAX. {101, 0, 1} counts 0 and
    // is still large, because its first level alone exceeds 100.
    const struct {
        IndexVector end;
        std::int64_t count;
        bool large;
    } cases[] = {
        {{10, 10, 1}, 100, false}, {{10, 11, 1}, 110, true},           {{101, 0, 1}, 0, true},
        {{-5, -5, 2}, 0, false},   {{65536, 65536, 1}, INT_MAX, true}, {{INT_MAX, INT_MAX, INT_MAX}, INT_MAX, true},
    };
    for (const auto& c : cases) {
        const IterationSpec spec({1, 1, 1}, c.end);
        EXPECT_EQ(spec.combinationCount(), c.count) << &c - cases;
        EXPECT_EQ(spec.isLarge(), c.large) << &c - cases;
    }
}

TEST(IterationSpec, LimitsAnEndButNeverBelowItsStart) {
    const struct {
        // A maximum of 2 below the start 4 yields the end 4, so one index remains. In the last
        // case the end already equals the start, and nothing is cut.
        int start, end, max, newEnd;
        bool cut;
    } cases[] = {{1, 9, 7, 7, true}, {1, 7, 7, 7, false}, {4, 9, 2, 4, true}, {3, 3, 1, 3, false}};
    for (const auto& c : cases) {
        IterationSpec spec({c.start}, {c.end});
        EXPECT_EQ(spec.limitEnd(0, c.max), c.cut);
        EXPECT_EQ(spec.getEnd()[0], c.newEnd);
    }
}

TEST(IterationSpec, PinsLevelsUpToTheFirstThatDoesNotFit) {
    IterationSpec spec({1, 1, 1, 1}, {1, 2, 2, 2});
    // The given indices apply from level 1, behind the USB level. Level 2 stays pinned to 2
    // although the call returns false, because 3 does not fit into the range 1-2 of level 3.
    EXPECT_FALSE(spec.restrictTo(std::array{anyIndex, 2, 3}));
    EXPECT_EQ(walk(spec), "1,1,2,1 1,1,2,2 1,2,2,1 1,2,2,2");
    EXPECT_TRUE(spec.restrictTo(std::array{2, 2, 1}));
    EXPECT_EQ(walk(spec), "1,2,2,1");
    EXPECT_THROW(spec.pinLevel(4, 1), std::out_of_range);
}

}  // namespace
}  // namespace varnekrules_54_0::test
