/*
 * Checks which fields of a list count as present, absent or neither. One expected record is run
 * against a whole family of questions, so that their answers are checked together on the same
 * data. A refused value belongs to neither side, which is why all present and any absent can both
 * be False. Findings that rest on an absent value tend to come out as Unknown.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

// Holds the stored names and the expected answer to each question; allFieldsAbsent has no member
// because it is derived from any.
struct PresenceCase {
    Texts names;
    ValidationResult all, any, none, anyAbsent, partly, several, notExactlyOne;
};

void expectPresence(const PresenceCase& x, TemplateList list) {
    SCOPED_TRACE(testing::PrintToString(x.names));
    TestRun run;
    addColumn(run, "Name_1", {}, x.names);
    // So that the stored indices reach the third child, whatever its name.
    run.add("Kindergeld", {3, 1}, "1.00");
    const Builtins& c = run.controller();
    EXPECT_EQ(c.allFieldsPresent(top(), list), x.all);
    EXPECT_EQ(c.anyFieldPresent(top(), list), x.any);
    EXPECT_EQ(c.noFieldPresent(top(), list), x.none);
    EXPECT_EQ(c.anyFieldAbsent(top(), list), x.anyAbsent);
    EXPECT_EQ(c.fieldsPartlyPresent(top(), list), x.partly);
    EXPECT_EQ(c.severalFieldsPresent(top(), list), x.several);
    EXPECT_EQ(c.notExactlyOneFieldPresent(top(), list), x.notExactlyOne);
    // A refused value does not stop this answer: it holds whenever any is False, even where none
    // is False as well.
    EXPECT_EQ(c.allFieldsAbsent(top(), list), x.any == False);
}

TEST(Presence, IsTheSameOverAListAndOverARange) {
    // Each case covers three children, so those not named are absent. In the fifth case the
    // refused value keeps none from being Unknown; in the last, nothing is absent and both
    // anyAbsent and partly are False.
    const PresenceCase cases[] = {
        {{}, False, False, Unknown, Unknown, False, False, Unknown},
        {{"", "b"}, False, True, False, Unknown, Unknown, False, False},
        {{"a", "", "c"}, False, True, False, Unknown, Unknown, True, True},
        {{"a", "b", "c"}, True, True, False, False, False, True, True},
        {{"", refused}, False, False, False, Unknown, False, False, False},
        {{"a", refused, refused}, False, True, False, False, False, False, False},
    };
    for (const auto& x : cases) {
        // Three single templates and one range over the same children must give equal answers.
        expectPresence(x, fields({"Name_1@-2@1@1", "Name_1@-2@2@1", "Name_1@-2@3@1"}));
        expectPresence(x, fields({"Name_1@-2@1-3@1"}));
    }
}

TEST(Presence, OfAnEmptyList) {
    // With nothing to look at, all holds and any does not. The stored name plays no part, as the
    // list names no field.
    expectPresence({{"a"}, True, False, Unknown, False, False, False, Unknown}, {});
}

TEST(Presence, SeesTheAbsentInstancesBeyondTheStoredOnes) {
    // The range reaches a fourth child that was never stored. It must still count as absent, or
    // all would be True here.
    expectPresence({{"a", "b", "c"}, False, True, False, Unknown, Unknown, True, True}, fields({"Name_1@-2@1-4@1"}));
}

TEST(Presence, IsUncertainUnderThePredicateOfARepeatableTemplate) {
    // The leading ? marks a predicate. Over a range it leaves open which instances are meant, so
    // True turns into Unknown; on templates that each name one instance, as in the next call, the
    // answers stay certain.
    expectPresence({{"a", "b"}, Unknown, Unknown, False, False, False, Unknown, Unknown}, fields({"?Name_1@-2@1-2@1"}));
    expectPresence({{"a", "b"}, True, True, False, False, False, True, True},
                   fields({"?Name_1@-2@1@1", "?Name_1@-2@2@1"}));
    // Child 3 is certainly present, yet the uncertain range before it still makes any Unknown.
    expectPresence({{"a", "", "c"}, False, Unknown, False, Unknown, Unknown, Unknown, Unknown},
                   fields({"?Name_1@-2@1-2@1", "Name_1@-2@3@1"}));
}

TEST(Presence, TakesAGroupWithOnlyARefusedValueForNeitherPresentNorAbsent) {
    TestRun run;
    run.add("PLZ", {1, 1, 1}, "x");
    const Builtins& c = run.controller();
    const IdentifierTemplate person = field("/Antrag/Person@-2@1@1");
    EXPECT_EQ(c.allFieldsPresent(top(), person), False);
    EXPECT_EQ(c.anyFieldPresent(top(), person), False);
    EXPECT_EQ(c.noFieldPresent(top(), person), False);
    EXPECT_EQ(c.anyFieldAbsent(top(), person), False);
    EXPECT_EQ(c.fieldsPartlyPresent(top(), person), False);
}

TEST(Presence, FindsARefusedValueInARowThatTheFilterWouldSkip) {
    TestRun run;
    for (const int usb : {1, 2, 3, 4, 5}) {
        run.add("Firma", {1, 1}, "a", usb);
    }
    // These stretch the stored maxima, and with them the iteration, to 5 * 4 * 3 * 2 combinations.
    run.add("Rate", {4, 3, 2, 2}, "1.00").add("Umsatz", {2, 3, 1}, refused, 5);
    const FieldInstanceIterator umsatz(field("Umsatz@1-9@1-9@1-9@1-9"));
    EXPECT_TRUE(run.controller().anyInstanceNotAbsent(umsatz));
    EXPECT_FALSE(run.controller().anyInstancePresent(umsatz));
    EXPECT_EQ(run.controller().noFieldPresent(top(), field("Umsatz@1-9@1-9@1-9@1-9")), False);
}

TEST(Presence, OfAValue) {
    // A text marked through the second argument is neither present nor missing. A plain empty text
    // is surely missing, whereas EMPTY leaves that Unknown.
    const struct {
        ZEBString value;
        ValidationResult present, missing;
    } cases[] = {
        {ZEBString("a"), True, False},      {ZEBString("a", true), False, False}, {ZEBString(""), False, True},
        {ZEBString::EMPTY, False, Unknown}, {ZEBString::INVALID, False, False},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(Builtins::valuePresent(x.value), x.present) << show(x.value);
        EXPECT_EQ(Builtins::valueMissing(x.value), x.missing) << show(x.value);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
