#include "rules/engine/store/usb_nummerierung.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/rules/engine/test_run.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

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

}  // namespace
}  // namespace varnekrules_54_0::test
