/*
 * Checks that ValueMap is an ordered map from field instances to texts, and that copying, moving,
 * clearing, shrinking and growing leave its entries right. Where order matters, a test sorts a
 * plain vector with the identifiers' operator< and compares it with what the map's iterators give.
 * Small fixed sets cover the rules of order and lookup, and larger ones reach the chunks, the
 * shared index chains and the shared empty text. The random fillings start from fixed seeds, so a
 * failure comes back in the next run.
 */
#include "tavozeb2/data/value_map.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/base/identifiers/rt_external_identifier.h"

namespace tavo::zeb2 {
namespace {

/// Instances whose index vectors share prefixes, differ in length, and lie on several paths and sub-areas.
std::vector<ZEBIdentifier> mixedInstances() {
    // The 18 instances are distinct, so a sorted copy is just what a map filled with them must
    // show. {10, 1} tells numeric order from the order of texts, in which "10" would come before
    // "2". {1, 3} and {1, 3, 1} occur only as beginnings of longer vectors, which the lookup test
    // relies on.
    return {
        {"/A/B", {1}},          {"/A/B", {1, 1}},       {"/A/B", {1, 2}},    {"/A/B", {2}},
        {"/A/B", {1, 1, 1}},    {"/A/B", {1, 1, 2}},    {"/A/B", {1, 2, 1}}, {"/A/B", {2, 1, 1}},
        {"/A/B", {10, 1}},      {"/A/B", {1, 1}, 3},    {"/A/B", {1, 1}, 1}, {"/A/C", {1, 1}},
        {"/A", {1, 1}},         {"/A/B/C", {1, 1, 1}},  {"/B", {1}},         {"/A/B", {1, 3, 1, 7}},
        {"/A/B", {1, 3, 1, 6}}, {"/A/B", {1, 3, 2, 1}},
    };
}

// Copies the identifiers out of the map, so the list stays as it is when the map changes later.
std::vector<ZEBIdentifier> identifiersOf(const ValueMap& values) {
    std::vector<ZEBIdentifier> identifiers;
    for (const auto& [identifier, text] : values) {
        identifiers.push_back(identifier);
    }
    return identifiers;
}

TEST(ValueMap, RunsInIdentifierOrderWhateverTheOrderOfFilling) {
    std::vector<ZEBIdentifier> expected = mixedInstances();
    std::ranges::sort(expected, [](const ZEBIdentifier& a, const ZEBIdentifier& b) { return a < b; });
    // The generator is seeded once, outside the loop, so that each round continues with another
    // order.
    std::mt19937 random(2017);
    for (int round = 0; round < 20; ++round) {
        std::vector<ZEBIdentifier> filling = mixedInstances();
        std::ranges::shuffle(filling, random);
        ValueMap values;
        for (const ZEBIdentifier& identifier : filling) {
            values.insert_or_assign(identifier, identifier.getName());
        }
        EXPECT_EQ(identifiersOf(values), expected);
    }
}

// Beyond the paths that the table ranks, the map orders by the texts.
TEST(ValueMap, RunsInIdentifierOrderWhenItsPathsAreTooManyToRank) {
    std::vector<ZEBIdentifier> filling;
    for (std::size_t i = 0; i < FieldPathTable::rankedPaths + 100; ++i) {
        // The number is different for each i below the prime 10007, so rankedPaths + 100 must not
        // exceed that, or paths would repeat and the map would hold fewer entries than the vector.
        // For example, i = 1 gives "/P7919" and i = 2 gives 15838 - 10007, so "/P5831". The 100
        // paths beyond the limit make the map compare ranked paths with unranked ones.
        filling.emplace_back("/P" + std::to_string(i * 7919 % 10007), std::vector<int>{1});
    }
    std::vector<ZEBIdentifier> expected = filling;
    std::ranges::sort(expected, [](const ZEBIdentifier& a, const ZEBIdentifier& b) { return a < b; });
    ValueMap values;
    for (const ZEBIdentifier& identifier : filling) {
        values.insert_or_assign(identifier, identifier.getName());
    }
    EXPECT_EQ(identifiersOf(values), expected);
}

TEST(ValueMap, FindsAnInstanceByAnIdentifierOfAnyClass) {
    ValueMap values;
    for (const ZEBIdentifier& identifier : mixedInstances()) {
        // The text is the path and the last index, so {1, 3, 1, 6} on "/A/B" holds "/A/B6".
        values.emplace(identifier, identifier.getName() + std::to_string(identifier.getIndices().back()));
    }
    EXPECT_EQ(*findText(values, rules::RtExternalIdentifier("/A/B", {1, 3, 1, 6}, rules::noUsb)), "/A/B6");
    EXPECT_EQ(*findText(values, rules::RtExternalIdentifier("/A/B", {1, 1}, 3)), "/A/B1");
    // {1, 3} and {1, 3, 1} are levels above stored instances but no entries themselves, so they
    // must give null and not the text of something below them. The path "/A/D" was never put into
    // the map.
    EXPECT_EQ(findText(values, rules::RtExternalIdentifier("/A/B", {1, 3}, rules::noUsb)), nullptr);
    EXPECT_EQ(findText(values, rules::RtExternalIdentifier("/A/B", {1, 3, 1}, rules::noUsb)), nullptr);
    EXPECT_EQ(findText(values, rules::RtExternalIdentifier("/A/D", {1, 1}, rules::noUsb)), nullptr);
}

TEST(ValueMap, AnIteratorShowsTheInstanceThatItHasReached) {
    ValueMap values;
    for (const ZEBIdentifier& identifier : mixedInstances()) {
        values.emplace(identifier, identifier.getName());
    }
    // A vector comes before the longer ones that begin with it, so the walk is {1, 1, 2}, {1, 2},
    // {1, 2, 1}. It goes from three levels to two and back to three, and the iterator has to show
    // the right number of indices each time.
    auto found = values.find(ZEBIdentifier("/A/B", {1, 1, 2}));
    EXPECT_EQ(found.identifier(), ZEBIdentifier("/A/B", {1, 1, 2}));
    ++found;
    EXPECT_EQ(*found.path(), "/A/B");
    EXPECT_EQ(found.identifier(), ZEBIdentifier("/A/B", {1, 2}));
    // The postfix step returns the old position as an iterator of its own, which must not move
    // along with the other.
    const auto before = found++;
    EXPECT_EQ(before.identifier(), ZEBIdentifier("/A/B", {1, 2}));
    EXPECT_EQ(found.identifier(), ZEBIdentifier("/A/B", {1, 2, 1}));
}

TEST(ValueMap, KeepsOrReplacesTheTextOfAnInstance) {
    ValueMap values;
    EXPECT_TRUE(values.emplace(ZEBIdentifier("/A/B", {1, 2}), "first"));
    // The result tells whether the instance was new. Here it was not, so the call changes nothing
    // and "first" stays.
    EXPECT_FALSE(values.emplace(ZEBIdentifier("/A/B", {1, 2}), "second"));
    EXPECT_EQ(textOrEmpty(values, ZEBIdentifier("/A/B", {1, 2})), "first");
    values.insert_or_assign(ZEBIdentifier("/A/B", {1, 2}), "third");
    EXPECT_EQ(textOrEmpty(values, ZEBIdentifier("/A/B", {1, 2})), "third");
    EXPECT_EQ(values.size(), 1U);
}

TEST(ValueMap, ACopyAndAnEmptyOneShareTheTableOfPaths) {
    ValueMap values;
    values.emplace(ZEBIdentifier("/A/B", {1, 1}), "x");
    const ValueMap copy = values;
    ValueMap other = values.emptyLike();
    other.emplace(ZEBIdentifier("/A/B", {2, 1}), "y");
    // Shared paths are compared as pointers, not as texts, so equality shows that the maps use one
    // and the same path object, though each identifier was made separately from "/A/B".
    const ZEBIdentifier::SharedPath path = values.begin().identifier().getSharedPath();
    EXPECT_EQ(copy.begin().identifier().getSharedPath(), path);
    EXPECT_EQ(other.begin().identifier().getSharedPath(), path);
    EXPECT_EQ(other.begin().path(), path);
    EXPECT_EQ(copy, values);
    // The shared table has no part in equality: the two maps differ in index and text.
    EXPECT_NE(other, values);
}

TEST(ValueMap, KeepsItsEntriesThroughMovesAndTakesNewOnesOnceCleared) {
    ValueMap values;
    for (int i = 1; i <= 100; ++i) {
        values.insert_or_assign(ZEBIdentifier("/A", {1, i}), std::to_string(i));
    }
    ValueMap moved(std::move(values));
    ValueMap assigned;
    // The target of the move assignment holds an entry beforehand, and the size of 100 afterwards
    // shows that this one is gone.
    assigned.emplace(ZEBIdentifier("/B", {1, 1}), "b");
    assigned = std::move(moved);
    ASSERT_EQ(assigned.size(), 100U);
    EXPECT_EQ(textOrEmpty(assigned, ZEBIdentifier("/A", {1, 100})), "100");
    // The copy is made before clear() and must keep its 100 entries when the original gives up its
    // own.
    const ValueMap copy = assigned;
    assigned.clear();
    assigned.emplace(ZEBIdentifier("/C", {1, 1}), "c");
    EXPECT_THAT(identifiersOf(assigned), testing::ElementsAre(ZEBIdentifier("/C", {1, 1})));
    EXPECT_EQ(copy.size(), 100U);
    EXPECT_EQ(textOrEmpty(copy, ZEBIdentifier("/A", {1, 57})), "57");

    // What was moved from is empty and takes new entries of its own.
    // NOLINTNEXTLINE(bugprone-use-after-move): what a move leaves is what this tests.
    for (ValueMap* left : {&values, &moved}) {
        // One map was emptied by move construction and the other by move assignment. Standard
        // types often promise only a valid state after a move; here being empty is part of the
        // rule.
        EXPECT_TRUE(left->empty());
        // {1, 2} goes in before {1, 1}, so the order below has to come from the map and not from
        // the filling.
        left->insert_or_assign(ZEBIdentifier("/D", {1, 2}), "d");
        left->insert_or_assign(ZEBIdentifier("/D", {1, 1}), "e");
        EXPECT_THAT(identifiersOf(*left),
                    testing::ElementsAre(ZEBIdentifier("/D", {1, 1}), ZEBIdentifier("/D", {1, 2})));
    }
}

// Thousands of instances of random depths and indices, filled in random order by both calls, reach many chunks and
// meet chains that agree without being shared.
TEST(ValueMap, RunsInIdentifierOrderAndFindsEveryInstanceOfALargeRandomFilling) {
    std::mt19937 random(2018);
    std::uniform_int_distribution<int> depthOf(1, 4);
    std::uniform_int_distribution<int> indexOf(1, 4);
    std::vector<ZEBIdentifier> filling;
    for (int n = 0; n < 6'000; ++n) {
        std::vector<int> indices(static_cast<std::size_t>(depthOf(random)));
        // Depths and indices from 1 to 4 allow 4 + 16 + 64 + 256 = 340 vectors, so 680 instances
        // on both paths. The 6,000 draws therefore repeat many of them, and both ways of filling
        // meet instances that are already there.
        std::ranges::generate(indices, [&] { return indexOf(random); });
        filling.emplace_back(n % 3 == 0 ? "/A/C" : "/A/B", std::move(indices));
    }
    std::vector<ZEBIdentifier> expected = filling;
    const auto before = [](const ZEBIdentifier& a, const ZEBIdentifier& b) { return a < b; };
    std::ranges::sort(expected, before);
    // std::unique removes only equal neighbours, so it needs the sorted vector. The map holds a
    // repeated instance once, and so must the expectation.
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());

    ValueMap values;
    for (std::size_t n = 0; n < filling.size(); ++n) {
        // Both calls give an instance the same text, its path, so it does not matter which of them
        // comes first for a repeated one.
        if (n % 2 == 0) {
            values.insert_or_assign(filling[n], filling[n].getName());
        } else {
            values.emplace(filling[n], filling[n].getName());
        }
    }
    EXPECT_EQ(identifiersOf(values), expected);
    for (const ZEBIdentifier& identifier : expected) {
        // The lookup uses an identifier of another class than the one that filled the map.
        const auto found = values.find(rules::RtExternalIdentifier(identifier));
        // This has to stop the test, since the next line reads from the iterator, which is not
        // allowed at the end.
        ASSERT_NE(found, values.end()) << identifier.getName() << testing::PrintToString(identifier.getIndices());
        EXPECT_EQ(found.identifier(), identifier);
    }
    // Neither can have been drawn: 5 is above the largest index, and five levels are more than the
    // deepest vector has.
    EXPECT_EQ(values.find(ZEBIdentifier("/A/B", {5})), values.end());
    EXPECT_EQ(values.find(ZEBIdentifier("/A/B", {1, 1, 1, 1, 1})), values.end());
}

// Callers walk a map while they add to it.
TEST(ValueMap, AnIteratorStaysValidWhileTheMapGrows) {
    ValueMap values;
    values.insert_or_assign(ZEBIdentifier("/A", {1, 1}), "first");
    // Both ends go in first, so that the loops below add entries between the two iterators as well
    // as behind the second.
    values.insert_or_assign(ZEBIdentifier("/A", {1, 5'000}), "last");
    const auto first = values.find(ZEBIdentifier("/A", {1, 1}));
    const auto last = values.find(ZEBIdentifier("/A", {1, 5'000}));
    // Counting down puts each new entry directly behind {1, 1}, the place that the first iterator
    // holds.
    for (int i = 4'999; i >= 2; --i) {
        // Even indices get an empty text and odd ones their number, which is why {1, 2} shows ""
        // and {1, 3} shows "3" below.
        values.insert_or_assign(ZEBIdentifier("/A", {1, i}), i % 2 == 0 ? std::string() : std::to_string(i));
    }
    for (int i = 5'001; i <= 10'000; ++i) {
        values.emplace(ZEBIdentifier("/A", {1, i}), std::to_string(i));
    }
    EXPECT_EQ(first.identifier(), ZEBIdentifier("/A", {1, 1}));
    EXPECT_EQ(first.text(), "first");
    EXPECT_EQ(last.text(), "last");
    // The steps are taken on a copy, so the first iterator stays where it is.
    auto next = first;
    EXPECT_EQ((++next).identifier(), ZEBIdentifier("/A", {1, 2}));
    EXPECT_EQ(next.text(), "");
    EXPECT_EQ((++next).text(), "3");
    next = last;
    // When this iterator was taken, nothing came after it. It must still find the successor that
    // was added since.
    EXPECT_EQ((++next).identifier(), ZEBIdentifier("/A", {1, 5'001}));
    // 2 entries at the start, 4,998 between them and 5,000 behind make 10,000.
    EXPECT_EQ(values.size(), 10'000U);
}

// Every empty text is one that all share, so a text that changes must become one of its own, and a copy's texts must
// be its own.
TEST(ValueMap, ReplacesOneTextAndNoOtherOneOrACopysOne) {
    // The cases go from empty to a text, from empty to empty, from a text to empty, and from a
    // short text to one that needs memory of its own.
    const struct {
        const char* before;
        const char* after;
    } cases[] = {{"", "x"}, {"", ""}, {"x", ""}, {"x", "a text too long to be kept in a string's own bytes"}};
    for (const auto& c : cases) {
        ValueMap values;
        for (int i = 1; i <= 100; ++i) {
            // Instance 50 lies among empty texts, so a change that reached the shared one would
            // show in its neighbours.
            values.insert_or_assign(ZEBIdentifier("/A", {1, i}), i == 50 ? c.before : "");
        }
        values.emplace(ZEBIdentifier("/A", {1, 101}), "y");
        const ValueMap copy = values;
        values.insert_or_assign(ZEBIdentifier("/A", {1, 50}), c.after);
        // An empty text still counts as an entry, so emplace must refuse even where the
        // replacement was "".
        EXPECT_FALSE(values.emplace(ZEBIdentifier("/A", {1, 50}), "z"));
        for (int i = 1; i <= 101; ++i) {
            const ZEBIdentifier identifier("/A", {1, i});
            const std::string expected = i == 101 ? "y" : "";
            EXPECT_EQ(textOrEmpty(values, identifier), i == 50 ? c.after : expected) << c.before << " " << i;
            // The copy was taken before the replacement and must still show the earlier text at
            // 50.
            EXPECT_EQ(textOrEmpty(copy, identifier), i == 50 ? c.before : expected) << c.before << " " << i;
        }
    }
}

// Copies the texts as well as the identifiers, so the list can be compared after the map has moved
// or released its storage.
std::vector<std::pair<ZEBIdentifier, std::string>> entriesOf(const ValueMap& values) {
    std::vector<std::pair<ZEBIdentifier, std::string>> entries;
    for (const auto& [identifier, text] : values) {
        entries.emplace_back(identifier, text);
    }
    return entries;
}

// Sizes below, at and beyond the ends of the first chunks, of instances that share outer levels or not, with and
// without texts; and an empty text that took a text of its own, which lies apart from its instance.
TEST(ValueMap, KeepsItsEntriesWhenItGivesBackItsRoomAndGrowsAgainAfterwards) {
    // A case that replaces an empty text needs at least one entry: n = 0 always gets an empty
    // text, so the search below finds one. The size 21 runs both with and without the replacement.
    const struct {
        int count;
        bool replacesAnEmptyText;
    } cases[] = {{0, false},  {1, false}, {8, false},    {20, false},
                 {21, false}, {21, true}, {1'000, true}, {5'000, false}};
    for (const auto& c : cases) {
        std::mt19937 random(2019);
        std::uniform_int_distribution<int> depthOf(1, 4);
        std::uniform_int_distribution<int> indexOf(1, 3);
        ValueMap values;
        for (int n = 0; n < c.count; ++n) {
            std::vector<int> indices(static_cast<std::size_t>(depthOf(random)));
            std::ranges::generate(indices, [&] { return indexOf(random); });
            // The running number as last index makes each instance distinct, so the map gets
            // exactly as many entries as the case asks for, while the small indices before it give
            // many of them common outer levels.
            indices.push_back(n);
            values.insert_or_assign(ZEBIdentifier(n % 2 == 0 ? "/A/B" : "/A/C", indices),
                                    n % 3 == 0 ? std::string() : "text " + std::to_string(n));
        }
        if (c.replacesAnEmptyText) {
            const auto empty = std::ranges::find_if(values, [](const auto& entry) { return entry.second.empty(); });
            values.insert_or_assign(ZEBIdentifier(empty.identifier()), "taken later");
        }
        // Taken before shrinking, so the comparisons below have a state to hold the map to.
        const auto expected = entriesOf(values);
        values.shrinkToFit();
        EXPECT_EQ(entriesOf(values), expected) << c.count;
        for (const auto& [identifier, text] : expected) {
            // Walking the map does not show that searching works, so each entry is also looked up
            // by its identifier.
            const auto found = values.find(identifier);
            ASSERT_NE(found, values.end()) << c.count << " " << identifier.getName();
            EXPECT_EQ(found.text(), text);
        }

        // Entries added afterwards, before, among and after those there, in chains of their own or shared.
        auto grown = expected;
        for (int n = 0; n < 30; ++n) {
            // Last indices from 10,000 up do not occur in the filling, which stays below 5,000, so
            // all 30 are new. "/A/A" sorts before the paths there, "/A/B" falls among them and
            // "/A/D" comes after them.
            const ZEBIdentifier identifier(n % 3 == 0 ? "/A/A" : n % 3 == 1 ? "/A/B" : "/A/D", {1, 1, 10'000 + n});
            values.insert_or_assign(identifier, n % 2 == 0 ? std::string() : std::to_string(n));
            grown.emplace_back(identifier, n % 2 == 0 ? std::string() : std::to_string(n));
        }
        // Comparing the identifiers alone is enough, as no two entries have the same one.
        std::ranges::sort(grown, [](const auto& a, const auto& b) { return a.first < b.first; });
        EXPECT_EQ(entriesOf(values), grown) << c.count;
        // The second shrinking meets a map that has grown after the first, and a copy of the
        // result must equal it.
        values.shrinkToFit();
        EXPECT_EQ(entriesOf(values), grown) << c.count;
        EXPECT_EQ(ValueMap(values), values);
    }
}

// An instance deep down costs a level of its own, not a copy of all the levels above it.
TEST(ValueMap, ShowsTheWholeIndexVectorOfADeepInstance) {
    ValueMap values;
    // The three instances agree in their first 299 levels and differ only in the last.
    std::vector<int> indices(300, 1);
    // Filled from 3 down to 1, so that the ascending walk below does not just repeat the order of
    // filling.
    for (int last = 3; last >= 1; --last) {
        indices.back() = last;
        values.insert_or_assign(ZEBIdentifier("/deep", indices), std::to_string(last));
    }
    int expected = 1;
    for (const auto& [identifier, text] : values) {
        // The vector is set to the expected instance before the comparison; the number moves on
        // only in the last check of the round.
        indices.back() = expected;
        EXPECT_EQ(identifier.getIndices(), indices);
        EXPECT_EQ(text, std::to_string(expected++));
    }
}

}  // namespace
}  // namespace tavo::zeb2
