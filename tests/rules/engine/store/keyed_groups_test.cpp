#include <gmock/gmock.h>

#include "rules/engine/store/instance_validity.h"
#include "rules/meta/model/meta_datenart_vz_app.h"
#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;

RtInternalIdentifier postenByKey(std::string key) {
    return {"PostenBetrag", {1, semanticIndex, 1}, noUsb, "", SemanticIndexSpec(std::move(key))};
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

TEST(KeyedGroups, TakeTheirKeysFromAnIndexFieldThatNoContainerLists) {
    static constexpr MetaContainerDefinition containers[] = {{"/Land", 3}};
    static constexpr MetaFeldDefinition fields[] = {
        {.nummer = 0, .uniqueName = "Code", .pfadName = "/Land/Code", .format = StringParameter{}, .indexField = true}};
    const MetaDatenartVZApp root({.q47dv = true}, fields, containers);
    TestRun run(root.getMetaDataValidierung());
    EXPECT_EQ(run.add("Code", {2, 1}, "DE").store().indexOfTopLevelKey("Land", "DE"), 2);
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

}  // namespace
}  // namespace varnekrules_54_0::test
