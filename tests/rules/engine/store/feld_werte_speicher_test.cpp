#include "rules/engine/store/feld_werte_speicher.h"

#include <gmock/gmock.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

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

TEST(FeldWerteSpeicher, FindsAValueUnderItsOwnNameAndNumbersOnly) {
    TestRun run;
    // Sub-areas are numbered in the order of their numbers in the input, so the one of USB 2 is the first.
    run.add("Kindergeld", {4, 1}, "2.00").add("Name_1", {4, 1}, "Eva").add("Gewinn", {1, 1}, "3.00", 2);
    const struct {
        RtInternalIdentifier identifier;
        const char* value;
    } cases[] = {
        {{"Kindergeld", {4, 1}, noUsb}, "2.00"},
        {{"Kindergeld", {4, 2}, noUsb}, ""},
        {{"Kindergeld", {3, 1}, noUsb}, ""},
        {{"Kindergeld", {4, 1}, 1}, ""},
        {{"Kindergeld", {4, 1, 1}, noUsb}, ""},
        {{"Name_1", {4, 1}, noUsb}, "Eva"},
        {{"Name_1", {3, 1}, noUsb}, ""},
        {{"Gewinn", {1, 1}, 1}, "3.00"},
        {{"Gewinn", {1, 1}, 2}, ""},
        {{"Gewinn", {1, 1}, noUsb}, ""},
        {{"/Kind", {4}, noUsb}, FeldWerteSpeicher::placeholderValue.data()},
        {{"/Kind", {2}, noUsb}, ""},
        {{"/Betrieb", {1}, 1}, FeldWerteSpeicher::placeholderValue.data()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run.store().getValueAsGiven(c.identifier), c.value) << "row " << &c - cases;
    }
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

}  // namespace
}  // namespace varnekrules_54_0::test
