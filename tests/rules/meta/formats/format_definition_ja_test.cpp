/*
 * Checks the yes format and the yes-or-no format, where WertWahr and WertFalsch replace the
 * internal texts: a text that has been replaced is no longer accepted, and konvertiere maps
 * between the two.
 */
#include "rules/meta/formats/format_definition_ja.h"

#include "tests/rules/meta/format_check.h"

namespace varnekrules_54_0::test {
namespace {

TEST(JaFormat, TakesOnlyTheTextForYesThatIsInUse) {
    const FormatDefinitionJa format({"1"});
    expectVerdicts(format, {{"1"}, {"", "feldJaFalsch"}, {"X", "feldJaFalsch", "nur '1' (für Ja)"}});

    const DarstellungsOptionen cross = options({{"WertWahr", "X"}});
    expectVerdicts(format, {{"X"}, {"1", "feldJaFalsch", "nur 'X' (für Ja)"}}, cross);
    EXPECT_EQ(format.konvertiere("X", cross, false, nullptr), "1");
    EXPECT_EQ(format.konvertiere("1", cross, true, nullptr), "X");
    EXPECT_EQ(format.konvertiere("", cross, true, nullptr), "");
}

TEST(JaFormat, OrdersAnyTwoValuesAlike) {
    const FormatDefinitionJa format({"1"});
    EXPECT_EQ(format.vergleiche("1", ""), 0);
    EXPECT_EQ(format.vergleiche("", "1"), 0);
}

TEST(JaNeinFormat, TakesTheTwoTextsThatAreInUse) {
    const FormatDefinitionJaNein format({"J", "N"});
    expectVerdicts(format, {{"J"}, {"N"}, {"j", "feldJaNeinFalsch", "'J' (für Ja) oder 'N' (für Nein)"}});

    // Each text is replaced on its own, so J stays in use while N gives way to nein.
    const DarstellungsOptionen nein = options({{"WertFalsch", "nein"}});
    expectVerdicts(format, {{"J"}, {"nein"}, {"N", "feldJaNeinFalsch", "'nein' (für Nein)"}}, nein);
    EXPECT_EQ(format.konvertiere("N", nein, true, nullptr), "nein");
    EXPECT_EQ(format.konvertiere("nein", nein, false, nullptr), "N");
    EXPECT_EQ(format.konvertiere("J", nein, true, nullptr), "J");

    // With the texts swapped, each internal value is also the other's display text. Conversion has
    // to replace once, by meaning: J is shown as N and must not be turned back into J.
    const DarstellungsOptionen swapped = options({{"WertWahr", "N"}, {"WertFalsch", "J"}});
    EXPECT_EQ(format.konvertiere("J", swapped, true, nullptr), "N");
    EXPECT_EQ(format.konvertiere("N", swapped, false, nullptr), "J");
}

TEST(JaNeinFormat, OrdersYesFirst) {
    const FormatDefinitionJaNein format({"J", "N"});
    EXPECT_EQ(format.vergleiche("J", "N"), -1);
    EXPECT_EQ(format.vergleiche("N", "J"), 1);
    // The unknown X ranks level with N, hence 0.
    EXPECT_EQ(format.vergleiche("N", "X"), 0);
}

}  // namespace
}  // namespace varnekrules_54_0::test
