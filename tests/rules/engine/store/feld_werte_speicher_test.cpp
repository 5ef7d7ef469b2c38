#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/engine/store/instance_validity.h"
#include "rules/engine/store/pattern_match.h"
#include "rules/engine/store/repetition_not_unique_error_cache.h"
#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

RtInternalIdentifier postenByKey(std::string key) {
    return {"PostenBetrag", {1, semanticIndex, 1}, noUsb, "", SemanticIndexSpec(std::move(key))};
}

TEST(FeldWerteSpeicher, KnowsHowFarTheValuesReach) {
    TestRun empty;
    EXPECT_EQ(empty.store().getMaxIndexAtLevel(0), 0);
    EXPECT_EQ(empty.store().getMaxIndexAtLevel(1), 1);
    EXPECT_EQ(empty.store().getMaxZeile(), 0);
    EXPECT_EQ(empty.store().getUsbCount(), 0);
    EXPECT_FALSE(empty.store().hasFormInstances("Kind"));

    TestRun run;
    run.add("Kosten", {1, 2, 1}, "1.00").add("Kindergeld", {4, 1}, "1.00").add("Bemerkung", {1, 3}, "a");
    const FeldWerteSpeicher& store = run.store();
    EXPECT_EQ(store.getMaxIndex(0), 4);
    EXPECT_EQ(store.getMaxIndex(1), 2) << "a Zeile is no group index";
    EXPECT_EQ(store.getMaxIndex(2), 1);
    EXPECT_EQ(store.getMaxZeile(), 3);
    EXPECT_THAT(*store.getUsbInstances("Kind"), ElementsAre(Pair(noUsb, ElementsAre(1, 4))));
    EXPECT_EQ(store.countInstancesOfUsb("Kind", noUsb), 2);
    EXPECT_EQ(store.countInstancesOfUsb("Kind", 1), 0);
}

TEST(FeldWerteSpeicher, ReadsTheColumnThatTheSuffixNames) {
    TestRun run;
    run.add("Religion", {1, 1, 1}, "rk").add("Betrag", {1, 1}, "1.00");
    EXPECT_EQ(run.store().getValue({"Religion", {1, 1, 1}, noUsb, "Satz"}), "8");
    EXPECT_EQ(run.store().getValueAsGiven({"Religion", {1, 1, 1}, noUsb, "Satz"}), "rk");
    EXPECT_EQ(run.store().getValue({"Betrag", {1, 1}, noUsb, "Satz"}), "");
}

TEST(FeldWerteSpeicher, HoldsARefusedValueAgainstItsContainersOnRequest) {
    TestRun run;
    run.add("Gewinn", {1, 1}, "1.00", 5).add("Umsatz", {2, 3, 1}, "falsch", 4);
    const FeldWerteSpeicher& store = run.store();
    EXPECT_TRUE(store.isInvalidInstance({"Umsatz", {2, 3, 1}, 2}, false));
    EXPECT_FALSE(store.isInvalidInstance({"/Betrieb/Filiale", {2, 3}, 2}, false));
    EXPECT_TRUE(store.isInvalidInstance({"/Betrieb/Filiale", {2, 3}, 2}, true));
    EXPECT_TRUE(store.isInvalidInstance({"/Betrieb", {2}, 2}, true));
    EXPECT_FALSE(store.isInvalidInstance({"/Betrieb", {1}, 1}, true));
}

TEST(UsbNummerierung, NumbersSubAreasInOrderOfAppearance) {
    TestRun run;
    run.add("Gewinn", {1, 1}, "1.00", 5).add("Firma", {1, 1}, "b", 3).add("Firma", {2, 1}, "c", 5);
    FeldWerteSpeicher& store = run.store();
    EXPECT_EQ(store.getValue({"Firma", {1, 1}, 2}), "b");
    EXPECT_EQ(store.getValue({"Firma", {2, 1}, 1}), "c");
    EXPECT_EQ(describe(store.toExternalIdentifier({"Firma", {1, 1}, 2})), "/Betrieb/Firma[1,1]@3");
    EXPECT_EQ(describe(store.toExternalIdentifier({"Firma", {1, 1}, 4})), "/Betrieb/Firma[1,1]@1");
    EXPECT_EQ(store.getUsbCount(), 2);
    constexpr std::string_view forms[] = {"Kind", "Betrieb"};
    EXPECT_EQ(store.maxUsbOfForms(forms), 2);

    UsbNummerierung& numbering = store.getUsbNummerierung();
    EXPECT_EQ(numbering.externalUsbText(2), "3");
    EXPECT_EQ(numbering.externalUsbText(3), "0");
    EXPECT_THAT(numbering.internaliseAll({{"Firma", {1, 1}, 5}, {"Firma", {1, 1}, anyIndex}}),
                ElementsAre(RtInternalIdentifier("Firma", {1, 1}, anyIndex), RtInternalIdentifier("Firma", {1, 1}, 1)));
}

TEST(UsbNummerierung, JoinsSubAreasWhoseIndexFieldsAgree) {
    TestRun run(SampleVariant::UsbIndexFeld);
    run.add("Firma", {2, 1}, "b", 4).add("BetriebNr", {1, 1}, "70", 4).add("BetriebNr", {1, 1}, "30", 5);
    run.add("BetriebNr", {2, 1}, "30", 4);
    const FeldWerteSpeicher& store = run.store();
    EXPECT_THAT(store.getUsbNummerierung().externalNumberMap(), ElementsAre(Pair(1, 70), Pair(2, 30)));
    EXPECT_EQ(store.getValue({"Firma", {2, 1}, 2}), "b");
    EXPECT_EQ(store.toExternalIdentifier({"Firma", {1, 1}, 2}).getUsbNr(), 5);
    EXPECT_EQ(store.toExternalIdentifier({"Firma", {2, 1}, 2}).getUsbNr(), 4);
    EXPECT_FALSE(store.getUsbNummerierung().usbIndexFieldsIncomplete());
}

TEST(UsbNummerierung, NoticesAMissingOrRepeatedIndexField) {
    for (const char* second : {"Firma", "BetriebNr"}) {
        TestRun run(SampleVariant::UsbIndexFeld);
        run.add("BetriebNr", {1, 1}, "70", 1).add(second, {1, 1}, "70", 2);
        EXPECT_TRUE(run.store().getUsbNummerierung().usbIndexFieldsIncomplete()) << second;
        EXPECT_EQ(run.store().getUsbCount(), 1);
        EXPECT_EQ(run.store().getMaxUsb(), 2);
    }
    UsbNummerierung numbering(sampleView(SampleVariant::UsbIndexFeld));
    EXPECT_THROW(numbering.registerUsb({"BetriebNr", {1, 1}, 1}, "7a"), boost::bad_lexical_cast);
}

TEST(KeyedGroups, AreFoundByAnySpellingOfANumberAndByTheValueOfAField) {
    TestRun run;
    run.add("PostenNr", {1, 3, 1}, "007").add("PostenBetrag", {1, 3, 1}, "1.50").add("Anzahl", {1, 1}, "7");
    const FeldWerteSpeicher& store = run.store();
    EXPECT_EQ(store.getValue(postenByKey("7")), "1.50");
    EXPECT_EQ(store.getValueAsGiven(postenByKey("0007")), "1.50");
    EXPECT_EQ(describe(store.toExternalIdentifier(postenByKey("8"))), "/Antrag/Posten/PostenBetrag[1,-5,1]");
    EXPECT_TRUE(store.hasValue(field("PostenBetrag@-2@1@-4@1#Anzahl@-2@e@1").resolve(IterationState({noUsb, 1}))));

    const IterationState moved =
        store.makeKeyIterationState(IterationState({noUsb, 1, 1, 1}), 2, "/Antrag/Posten", "7");
    EXPECT_THAT(moved.getIndices(), ElementsAre(noUsb, 1, 3, 1));
    EXPECT_EQ(moved.getKey(), "7");
}

TEST(KeyedGroups, NormaliseOnlyNumbers) {
    const IndexFeldIndex index(sampleView());
    const std::pair<const char*, const char*> cases[] = {
        {"007", "7"}, {"100", "100"}, {"-12.50", "-12.5"}, {"10.00", "10"}, {"-0.00", "0"}, {"0.5", ".5"}, {"", ""}};
    for (const auto& [text, key] : cases) {
        EXPECT_EQ(index.normaliseKey("PostenNr", text), key);
        EXPECT_EQ(index.normaliseKey("Rolle", text), text);
    }
}

TEST(KeyedGroups, RefuseAKeyThatAddressesNoLevelOrAnUnkeyedGroup) {
    TestRun run;
    const SemanticIndexSpec key("7");
    EXPECT_THROW(run.store().hasValue({"PostenBetrag", {1, 1, 1}, noUsb, "", key}), std::invalid_argument);
    EXPECT_THROW(run.store().indexFieldIdentifierOf({"Name_1", {semanticIndex, 1}, noUsb, "", key}),
                 std::invalid_argument);
}

TEST(KeyedGroups, GetTheirDefaultKeyWhenTheyOccurOnceWithoutOne) {
    const RtInternalIdentifier rolle("Rolle", {1, 2, 1}, noUsb);

    TestRun once;
    once.parameters.darstellung.setWert("KonvertiereEnumerationen", "j");
    once.add("Lohn", {1, 2, 1}, "1.00").add("PostenText", {1, 1, 1}, "a");
    EXPECT_EQ(once.store().getValue(rolle), "A");
    EXPECT_EQ(once.store().getValueAsGiven(rolle), "Person A");
    EXPECT_TRUE(once.store().hasValue({"Lohn", {1, semanticIndex, 1}, noUsb, "", SemanticIndexSpec("A")}));
    EXPECT_FALSE(once.store().hasValue({"PostenNr", {1, 1, 1}, noUsb}));

    TestRun twice;
    EXPECT_FALSE(twice.add("Lohn", {1, 1, 1}, "1.00").add("Lohn", {1, 2, 1}, "1.00").store().hasValue(rolle));

    TestRun keyed;
    keyed.add("Rolle", {1, 2, 1}, "B");
    const std::string groups[] = {"/Antrag/Partner"};
    EXPECT_THAT(keyed.store().collectKeyValues(groups, {noUsb}), ElementsAre("B"));
}

TEST(InstanceValidity, DoubtsAKeyThatRestsOnARefusedValue) {
    TestRun sound;
    sound.add("PostenNr", {1, 1, 1}, "7").add("PostenBetrag", {1, 1, 1}, "falsch").add("Anzahl", {1, 1}, "falsch");
    EXPECT_FALSE(isValidInstance(postenByKey("7"), sound.store(), false));
    EXPECT_TRUE(isValidInstance(postenByKey("8"), sound.store(), false));
    const IterationState state({noUsb, 1});
    EXPECT_FALSE(isValidInstance(field("PostenText@-2@1@-4@1#Anzahl@-2@1@1").resolve(state), sound.store(), false));

    TestRun refusedKey;
    refusedKey.add("PostenNr", {1, 1, 1}, "7").add("PostenNr", {1, 2, 1}, "acht");
    EXPECT_TRUE(isValidInstance(postenByKey("7"), refusedKey.store(), false));
    EXPECT_FALSE(isValidInstance(postenByKey("8"), refusedKey.store(), false));
}

TEST(InstanceValidity, SeesWhatARuleMarkedByKey) {
    TestRun run;
    run.add("PostenNr", {1, 2, 1}, "7").store().markInvalidValue(postenByKey("7"));
    EXPECT_FALSE(isValidInstance(postenByKey("7"), run.store(), false));
    EXPECT_FALSE(isValidInstance({"PostenBetrag", {1, 2, 1}, noUsb}, run.store(), false));
}

TEST(LayerIndexSets, KnowEveryPrefixAndTakeOneLayerAsAWildcard) {
    LayerIndexSets sets;
    sets.add({"F", {2, 5}, 3});
    sets.add({"F", {2, 6, 1}, 3});
    for (const IndexVector& prefix : {IndexVector{3}, {3, 2}, {3, 2, 5}, {3, 2, 6}, {3, 2, 6, 1}}) {
        EXPECT_TRUE(sets.containsPrefix(prefix, -1));
    }
    EXPECT_FALSE(sets.contains({3, 5}));
    EXPECT_FALSE(sets.contains({3, 2, 5, 1}));
    EXPECT_TRUE(sets.containsPrefix({3, 7, 5}, 0));
    EXPECT_FALSE(sets.containsPrefix({3, 7, 4}, 0));
    EXPECT_FALSE(sets.containsPrefix({3, 7}, 0));
}

TEST(RepetitionNotUniqueErrorCache, HoldsBothRowsOfAPairUntilCleared) {
    RepetitionNotUniqueErrorCache cache;
    cache.addPair({1, 1}, {1, 3});
    cache.setFilled(true);
    EXPECT_TRUE(cache.contains({1, 1}) && cache.contains({1, 3}));
    EXPECT_FALSE(cache.contains({1, 2}));
    cache.clear();
    EXPECT_FALSE(cache.contains({1, 1}) || cache.isFilled());
}

TEST(PatternMatch, TakesTheOnlyIndexOfALevelForAny) {
    const auto matches = [](std::vector<int> pattern, IndexVector instance) {
        return matchesWithMaxIndices({"Kosten", std::move(pattern), anyIndex}, {"Kosten", std::move(instance), noUsb},
                                     sampleView());
    };
    EXPECT_TRUE(matches({0, 2, 1}, {3, 2, 0}));
    EXPECT_FALSE(matches({3, 1, 1}, {3, 0, 1})) << "that level repeats";
    EXPECT_FALSE(matches({3, 2, 2}, {3, 2, 0}));
    EXPECT_FALSE(matches({3, 2}, {3, 2, 0}));
}

}  // namespace
}  // namespace varnekrules_54_0::test
