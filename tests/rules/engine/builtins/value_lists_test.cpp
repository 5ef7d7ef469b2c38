/*
 * Checks whether a value is found in a list of numbers, a list of texts or the categories of a
 * table. Being in a list and not being in it are asked separately, because a marked member or an
 * absent value can make both False. Number and text lists treat marked members differently, so a
 * change to one should not be carried over to the other unchecked.
 */
#include "tests/rules/engine/builtins/builtins_fixture.h"

namespace varnekrules_54_0::test {
namespace {

TEST(ValueLists, FindANumberOnlyAmongCertainMembers) {
    TestRun run;
    run.add("Betrag", {1, 1}, "2.00").add("Titel", {1, 1}, "zwei");
    const Builtins& c = run.controller();
    const IdentifierTemplate betrag = field("Betrag@-2@1@1");
    const struct {
        const char* member;
        ValidationResult in, notIn;
    } cases[] = {
        {"2", True, False}, {"3", False, True}, {"2 L", False, Unknown}, {"3 S", False, Unknown}, {"3 I", False, False},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(c.numberInList(top(), betrag, {number("1"), number(x.member)}), x.in) << x.member;
        EXPECT_EQ(c.numberNotInList(top(), betrag, {number("1"), number(x.member)}), x.notIn) << x.member;
    }
    // An absent number reads as 0 but must not match the 0 in the list; it is not reported as
    // missing from a list either.
    EXPECT_EQ(c.numberInList(instance("Anzahl@-2@1@1"), {number("0")}), False);
    EXPECT_EQ(c.numberNotInList(instance("Anzahl@-2@1@1"), {number("1")}), False);
    // The list is empty, so it is the text field itself that makes this throw.
    EXPECT_THROW(c.numberInList(instance("Titel@-2@1@1"), {}), std::runtime_error);
}

TEST(ValueLists, FindATextAmongAllMembersAndLetTheFirstMarkedOneDecideOtherwise) {
    TestRun run;
    run.add("Titel", {1, 1}, "m");
    const Builtins& c = run.controller();
    // A marked member still counts as a hit, as m shows. Without a hit, the first marked member
    // decides: one marked through the second argument gives Unknown, one marked through the third
    // gives False.
    const struct {
        StringSet list;
        ValidationResult in, notIn;
    } cases[] = {
        {{ZEBString("a"), ZEBString("m", true)}, True, False},
        {{ZEBString("a")}, False, True},
        {{ZEBString("a", true), ZEBString("b", false, true)}, False, Unknown},
        {{ZEBString("a", false, true), ZEBString("b", true)}, False, False},
    };
    for (const auto& x : cases) {
        EXPECT_EQ(c.stringInList(top(), field("Titel@-2@1@1"), x.list), x.in) << &x - cases;
        EXPECT_EQ(c.stringNotInList(top(), field("Titel@-2@1@1"), x.list), x.notIn) << &x - cases;
    }
    EXPECT_EQ(c.stringInList(instance("Notiz@-2@1@1"), {ZEBString::EMPTY}), False);
    EXPECT_EQ(c.stringNotInList(instance("Notiz@-2@1@1"), {}), False);
}

TEST(ValueLists, LookAValueUpInTheCategoriesOfItsTable) {
    TestRun run;
    run.add("Staat", {1, 1, 1}, "CH").add("Betrag", {1, 1}, "1.00");
    const auto notIn = [&](std::initializer_list<std::string_view> list, const ZEBString& eu) {
        return run.controller().valueNotInCategories(top(), fields(list), std::vector{ZEBString("Europa"), eu});
    };
    // The table entry for CH agrees with Europa and nein. Asking for ja therefore finds a mismatch
    // and gives True, while a category that is marked or empty never does.
    EXPECT_EQ(notIn({"Staat@-2@1@1@1"}, ZEBString("ja")), True);
    EXPECT_EQ(notIn({"Staat@-2@1@1@1"}, ZEBString("nein")), False);
    EXPECT_EQ(notIn({"Staat@-2@1@1@1"}, ZEBString("ja", true)), False);
    EXPECT_EQ(notIn({"Staat@-2@1@1@1"}, ZEBString("")), False);
    EXPECT_EQ(notIn({"Religion@-2@1@1@1"}, ZEBString("ja")), False);
    EXPECT_THROW(notIn({}, ZEBString("ja")), std::out_of_range);
    // Betrag is stored but has no table to look its value up in.
    EXPECT_THROW(notIn({"Betrag@-2@1@1"}, ZEBString("ja")), std::runtime_error);
}

}  // namespace
}  // namespace varnekrules_54_0::test
