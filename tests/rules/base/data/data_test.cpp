/*
 * Tests the containers that carry values into a run and findings out of it. DatenImpl is checked
 * for lookup, order of iteration and the text that designates a field instance, ErgebnisFacade for
 * what it stores per finding, and DarstellungsInformation for its lookup by key and qualifier.
 */
#include <gmock/gmock.h>

#include "rules/base/darstellungs_information.h"
#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"

namespace varnekrules_54_0 {
namespace {

TEST(DatenImpl, KeepsTheFirstValueAndIteratesInOrder) {
    DatenImpl daten;
    daten.addWert(RtExternalIdentifier("/B", {1}, noUsb), "b");
    daten.addWert(RtExternalIdentifier("/A", {2}, noUsb), "a2");
    daten.addWert(RtExternalIdentifier("/A", {1}, noUsb), "a1");
    // The same identifier again: the value "a1" stays and this one is dropped.
    daten.addWert(RtExternalIdentifier("/A", {1}, noUsb), "later");

    std::vector<std::string> values;
    for (const auto cursor = daten.createIterator(); cursor->hasNext(); cursor->next()) {
        EXPECT_EQ(daten.getWert(cursor->getIdentifier()), cursor->getWert());
        values.push_back(cursor->getWert());
    }
    // Sorted by name and then by index, whatever the order of insertion.
    EXPECT_THAT(values, testing::ElementsAre("a1", "a2", "b"));
    // The stored /B has noUsb, so asking with usb 1 finds nothing and yields an empty text instead
    // of an exception.
    EXPECT_EQ(daten.getWert(RtExternalIdentifier("/B", {1}, 1)), "");
}

// The usb comes first, with empty brackets for noUsb. If steps and indices are equal in number,
// each step shows its own index. A leading slash adds a nameless first step, so /A/B/C has four
// steps for three indices: the first step shows 1, the last shows 3, and those between stay empty.
// A single step with indices {1, 2} shows the first.
TEST(DatenImpl, DesignatesAnInstance) {
    const struct {
        RtExternalIdentifier identifier;
        const char* text;
    } cases[] = {
        {{"Kz09", {1, 2}, noUsb}, "/[]/Kz09[1]"},
        {{"/A/B", {2}, 3}, "/[3]/[2]/A[]/B[2]"},
        {{"/A/B/C", {1, 2, 3}, noUsb}, "/[]/[1]/A[]/B[]/C[3]"},
        {{"A/B/C", {1, 2, 3}, noUsb}, "/[]/A[1]/B[2]/C[3]"},
        {{"X", {4}, 5}, "/[5]/X[4]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DatenImpl().getFeldbezeichnung(c.identifier), c.text);
    }
}

TEST(ErgebnisFacade, CountsEveryKindOfFinding) {
    const RtExternalIdentifier field("/A", {2}, 3);
    ErgebnisFacade ergebnis;
    ergebnis.addFehler("rule", "key", field, "first");
    ergebnis.addHinweis("rule", "key", field, "second");

    // The count includes the Hinweis, despite the method's name.
    ASSERT_EQ(ergebnis.getAnzahlFehler(), 2);
    const ErgebnisEintrag& last = ergebnis.getEintraege().back();
    EXPECT_EQ(std::tuple(last.art, last.regel, last.schluessel, last.text),
              std::tuple(ErgebnisArt::Hinweis, "rule", "key", "second"));
    EXPECT_EQ(last.identifier, RtInternalIdentifier("/A", {2}, 3));
}

TEST(DarstellungsInformation, KeepsTheLastValuePerKeyAndQualifier) {
    DarstellungsInformation information;
    information.setWert("WertWahr", "x", "old");
    information.setWert("WertWahr", "x", "ja");
    EXPECT_EQ(information.getWert("WertWahr", "x"), "ja");
    // A value stored under a qualifier is not found without it; the answer is then the text
    // "null".
    EXPECT_EQ(information.getWert("WertWahr"), "null");
    EXPECT_THAT([&] { information.setWert("", "j"); },
                testing::ThrowsMessage<std::runtime_error>(testing::EndsWith("(Schluessel = '', Wert = 'j')")));
}

}  // namespace
}  // namespace varnekrules_54_0
