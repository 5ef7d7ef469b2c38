/*
 * Checks the lowest layer of reading: the state of a field and its value as text, number, length,
 * substring or index. A value is stored first and then read through an instance, or through a
 * template together with an iteration state. The shown results carry marks after the value, so
 * that an absent, a refused and a real zero or empty text stay distinguishable.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(FieldAccess, TellsPresentAbsentAndRefusedValuesApart) {
    TestRun run;
    addColumn(run, "Kindergeld", {}, {"-12.50", "", "zwölf"});
    const Builtins& c = run.controller();
    // Absent and refused fields both give an empty text, so textOf alone cannot tell them apart;
    // the state or the marks of the other readers are needed.
    const struct {
        const char* field;
        FieldState state;
        const char *text, *string, *number, *length;
    } cases[] = {
        {"Kindergeld@-2@1@1", FieldState::Present, "-12.50", "'-12.50'", "-12.5", "6"},
        {"Kindergeld@-2@2@1", FieldState::Absent, "", "'' uncertain", "0 LSE", "0 L"},
        {"Anzahl@-2@1@1", FieldState::Absent, "", "'' uncertain", "0 LE", "0 L"},
        {"Kindergeld@-2@3@1", FieldState::NotApplicable, "", "'' invalid", "0 IE", "0 I"},
    };
    for (const auto& x : cases) {
        SCOPED_TRACE(x.field);
        EXPECT_EQ(c.fieldState(instance(x.field)), x.state);
        EXPECT_EQ(c.textOf(instance(x.field)), x.text);
        EXPECT_EQ(show(c.stringValue(field(x.field), top())), x.string);
        EXPECT_EQ(show(c.numberValue(top(), field(x.field))), x.number);
        EXPECT_EQ(show(c.lengthValue(top(), field(x.field))), x.length);
    }
}

TEST(FieldAccess, HidesAStoredValueOnceARuleHasFoundFaultWithIt) {
    TestRun run;
    run.add("Betrag", {1, 1}, "5.00");
    const RtInternalIdentifier betrag = instance("Betrag@-2@1@1");
    // The mark leaves the stored text in place. textOf and numberOf respect it, while
    // numberOfStoredText goes past it and still finds 5.
    run.store().markInvalidValue(betrag);
    EXPECT_EQ(run.controller().textOf(betrag), "");
    EXPECT_EQ(show(run.controller().numberOf(betrag)), "0 IE");
    EXPECT_EQ(show(run.controller().numberOfStoredText(betrag)), "5");
}

TEST(FieldAccess, HoldsARefusedValueAgainstItsGroupOnlyWhenStrictAndWithQ47DV) {
    const RtInternalIdentifier person = instance("/Antrag/Person@-2@1@1");
    TestRun run;
    run.add("PLZ", {1, 1, 1}, "x");
    EXPECT_TRUE(run.controller().isApplicable(person));
    // The second argument asks for the strict reading, in which the refused PLZ counts against the
    // whole group. The OhneQ47DV variant below stays applicable even then.
    EXPECT_FALSE(run.controller().isApplicable(person, true));

    TestRun without(SampleVariant::OhneQ47DV);
    without.add("PLZ", {1, 1, 1}, "x");
    EXPECT_TRUE(without.controller().isApplicable(person, true));
}

TEST(FieldAccess, CutsSubstringsByCodePoints) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"Müller", "030x", "", refused});
    run.add("Name_0", {1, 1, 1}, "12ü");
    const Builtins& c = run.controller();
    // Positions start at 0 and the end is exclusive, so 1 to 3 of Müller is ül. An end past the
    // text gives an empty result rather than a shortened one: 4 to 7 fails on six characters. A
    // piece that is not wholly a number, like 30x, counts as 0.
    const struct {
        const char* field;
        int from, to;
        const char *text, *number;
    } cases[] = {
        {"Name_1@-2@1@1", 1, 3, "'ül'", "0"},
        {"Name_1@-2@1@1", 4, 6, "'er'", "0"},
        {"Name_1@-2@1@1", 4, 7, "''", "0"},
        {"Name_1@-2@1@1", 3, 1, "''", "0"},
        {"Name_1@-2@2@1", 0, 3, "'030'", "30"},
        {"Name_1@-2@2@1", 1, 4, "'30x'", "0"},
        {"Name_1@-2@3@1", 0, 2, "'' uncertain", "0 L"},
        {"Name_1@-2@4@1", 0, 2, "'' invalid", "0 I"},
        {"Name_0@-2@1@1@1", 0, 2, "'12'", "12"},
        {"Name_0@-2@1@1@1", 1, 3, "'2ü'", "0"},
        {"Name_0@-2@1@1@1", 1, 4, "''", "0"},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(show(c.substringOf(instance(x.field), x.from, x.to)), x.text) << x.field << ' ' << x.from;
        EXPECT_EQ(show(c.substringAsNumber(instance(x.field), x.from, x.to)), x.number) << x.field << ' ' << x.from;
    }
    EXPECT_EQ(show(c.lengthOf(instance("Name_1@-2@1@1"))), "6");
}

TEST(FieldAccess, ReadsIndicesAndKeyedInstances) {
    TestRun run;
    addColumn(run, "Name_1", {}, {"", "Ida"});
    addColumn(run, "PostenNr", {1}, {"10", "007"});
    addColumn(run, "PostenBetrag", {1}, {"1.00", "2.00"});
    const Builtins& c = run.controller();
    // The e in the template takes its index from the state. Child 2 holds a name and returns its
    // number; child 1 holds nothing, so its number is invalid.
    EXPECT_EQ(show(c.runningNumberValue(IterationState({noUsb, 2}), field("Name_1@-2@e@1"))), "2");
    EXPECT_EQ(show(c.runningNumberValue(IterationState({noUsb, 1}), field("Name_1@-2@e@1"))), "0 I");
    // The level written as -4 is found through the key after the #. Key 7 matches the stored 007,
    // so leading zeros do not matter, and an unknown key gives an invalid index.
    EXPECT_EQ(show(c.keyIndexValue(top(), field(R"(/Antrag/Posten@-2@1@-4#"7")"))), "2");
    EXPECT_EQ(show(c.keyIndexValue(top(), field(R"(/Antrag/Posten@-2@1@-4#"8")"))), "0 I");
    EXPECT_EQ(show(c.numberValue(top(), field(R"(PostenBetrag@-2@1@-4@1#"7")"))), "2");
    EXPECT_EQ(thrownMessage([&] { c.keyIndexValue(top(), field("/Antrag@-2")); }),
              "Fehlerhafte Codeerzeugung: Das Feld '/Antrag' hat keinen Index.");
}

}  // namespace
}  // namespace varnekrules_54_0::test
