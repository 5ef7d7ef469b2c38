/*
 * Checks questions about whole forms: whether an instance exists or is missing, how a key leads to
 * its number, and whether running numbers or sub-areas have gaps. An instance exists through the
 * values stored below it, so each test first adds fields and then asks for the form around them.
 * Positive findings about something missing come out as Unknown, not True.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Forms, HaveTheInstancesThatHoldAValue) {
    TestRun run;
    run.add("Name_1", {2, 1}, "Ida").add("Name_1", {3, 1}, refused);
    run.add("Firma", {1, 1}, "a", 4).add("Firma", {2, 1}, "b", 2).add("Firma", {1, 1}, "c", 2);
    const Builtins& c = run.controller();
    // Child 3 holds only a refused value and is therefore neither there nor missing. Firma number
    // 2 was stored in sub-area 2, the second to be added, so it is found under 2 and not under 1.
    const struct {
        const char* form;
        int lfdNummer, usb;
        ValidationResult has, missing;
    } cases[] = {
        {"Antrag", anyIndex, anyIndex, False, Unknown},
        {"Kind", anyIndex, anyIndex, True, False},
        {"Kind", 2, anyIndex, True, False},
        {"Kind", 1, anyIndex, False, Unknown},
        {"Kind", 2, noUsb, True, False},
        {"Kind", 3, noUsb, False, False},
        // The sub-areas 4 and 2 have become 1 and 2.
        {"Betrieb", anyIndex, 1, True, False},
        {"Betrieb", anyIndex, 4, False, Unknown},
        {"Betrieb", 2, 1, False, Unknown},
        {"Betrieb", 2, 2, True, False},
        {"Betrieb", 2, anyIndex, True, False},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(testing::Message() << x.form << ' ' << x.lfdNummer << ' ' << x.usb);
        EXPECT_EQ(c.hasInstance(x.form, x.lfdNummer, x.usb), x.has);
        EXPECT_EQ(c.instanceMissing(x.form, x.lfdNummer, x.usb, {}), x.missing);
    }
    EXPECT_EQ(show(c.instanceCountOfUsb("Betrieb", 2)), "2 L");
    EXPECT_EQ(show(c.usbCountValue()), "2 L");
}

TEST(Forms, AreFoundByTheKeyOfTheStateOrOfATemplate) {
    // This sample has its own metadata, in which Art is the key of the repeatable Konto.
    const MetaContainerDefinition container[] = {{"/Konto", 3, "Art"}};
    const MetaFeldDefinition felder[] = {
        {.nummer = 0, .uniqueName = "Art", .pfadName = "/Konto/Art", .format = sample::text, .indexField = true}};
    MetaDatenartVZApp root(sample::datenart, felder, container, nullptr);
    TestRun run(root.getMetaDataValidierung());
    addColumn(run, "Art", {}, {"Giro", "Depot"});
    const Builtins& c = run.controller();
    const IterationState atDepot({noUsb, keyLevelIndex}, "Depot");
    const IdentifierTemplate giro = field(R"(/Konto@-2@-4#"Giro")");
    const IdentifierTemplate spar = field(R"(/Konto@-2@-4#"Spar")");

    // Each marker has its own source for the key: keyLevelIndex takes Depot from the state and
    // finds 2, semanticIndex takes Giro from the template and finds 1. Without a key in its
    // source, the marker comes back unresolved.
    EXPECT_EQ(c.resolveIndexMarker("Konto", keyLevelIndex, atDepot, giro), 2);
    EXPECT_EQ(c.resolveIndexMarker("Konto", semanticIndex, atDepot, giro), 1);
    EXPECT_EQ(c.resolveIndexMarker("Konto", keyLevelIndex, {}, giro), keyLevelIndex);
    EXPECT_EQ(c.resolveIndexMarker("Konto", semanticIndex, atDepot, {}), semanticIndex);
    EXPECT_EQ(c.checkHasInstance("Konto", keyLevelIndex, noUsb, atDepot, {}), True);
    EXPECT_EQ(c.instanceMissing("Konto", semanticIndex, noUsb, giro), False);
    EXPECT_EQ(c.instanceMissing("Konto", semanticIndex, noUsb, spar), Unknown);
    EXPECT_EQ(show(c.runningNumberValue(atDepot, field("Art@-2@-6@1"))), "2");
}

TEST(Forms, ReportGapsInTheirNumbering) {
    // Numbers must run from 1 without a gap, in whatever order they were stored; a lone 2 already
    // lacks its 1.
    const struct {
        std::vector<int> numbers;
        ValidationResult gaps;
    } cases[] = {
        {{}, False},
        {{3, 1, 2}, False},
        {{1, 2, 4}, Unknown},
        {{2}, Unknown},
    };
    for (const auto& x : cases) {
        TestRun run;
        for (const int n : x.numbers) {
            // One number serves as the index of a child and as a sub-area. The sub-area check has
            // to go by the numbers given here, as renumbering would turn a lone 2 into 1 and hide
            // the gap.
            run.add("Name_1", {n, 1}, "Ida").add("Firma", {1, 1}, "a", n);
        }
        SCOPED_TRACE(testing::PrintToString(x.numbers));
        EXPECT_EQ(run.controller().runningNumbersNotConsecutive("Kind", noUsb), x.gaps);
        EXPECT_EQ(run.controller().usbNumbersNotConsecutive("Betrieb"), x.gaps);
        EXPECT_EQ(run.controller().usbNumbersNotConsecutive("Kind"), False);
    }
}

TEST(Forms, DoNotLetASubAreaNumberedZeroFillAGap) {
    TestRun run(SampleVariant::UsbIndexFeld);
    // The numbers come from BetriebNr, not from the sub-areas 1 and 2. Two entries with a highest
    // number of 2 look complete by count, yet 1 is missing.
    run.add("BetriebNr", {1, 1}, "0", 1).add("BetriebNr", {1, 1}, "2", 2);
    EXPECT_EQ(run.controller().usbNumbersNotConsecutive("Betrieb"), Unknown);
}

}  // namespace
}  // namespace varnekrules_54_0::test
