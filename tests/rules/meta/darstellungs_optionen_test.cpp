/*
 * Checks how DarstellungsOptionen turns entries of key and value into the choice between display
 * and internal forms. With nothing entered, texts pass through unchanged in both directions. One
 * entry, even about something else, is enough to switch the date conversions on, while the other
 * conversions need their own key.
 */
#include "rules/meta/darstellungs_optionen.h"

#include <gmock/gmock.h>

namespace varnekrules_54_0::test {
namespace {

// Builds options from exactly one entry, with a dot as internal separator and 2017 as the year, so
// that a test sees the effect of that key alone.
DarstellungsOptionen optionsWith(const char* key, const char* value) {
    DarstellungsInformation information;
    information.setWert(key, value);
    return {'.', information, 2017};
}

TEST(DarstellungsOptionen, WithoutInformationLeavesEverythingInternal) {
    const DarstellungsOptionen options(',', {}, 2017);
    EXPECT_EQ(options.getDezimalTrenner(), ',');
    EXPECT_FALSE(options.hatDezimalTrenner() || options.isKonvertiereSteuernummer() ||
                 options.isKonvertiereEnumerationen());
    EXPECT_EQ(options.getWertWahr(), "null");
    EXPECT_EQ(options.datumZuAnzeige("1.2.2017", "d.M.yyyy", false), "1.2.2017");
    EXPECT_EQ(options.datumZuIntern("gestern", "d.M.yyyy", false), "gestern");
    EXPECT_EQ(options.bereichZuAnzeige("1.2-3.4", "d.M", "-", YearCrossing::None), "1.2-3.4");
    EXPECT_EQ(options.bereichZuIntern("1.2-3.4", "d.M", "-", YearCrossing::None), "1.2-3.4");
}

TEST(DarstellungsOptionen, AnyEntryTurnsTheDateConversionsOn) {
    const DarstellungsOptionen options = optionsWith("WertFalsch", "nein");
    EXPECT_EQ(options.getWertFalsch(), "nein");
    // The defaults pad with zeros: 1.2.2017 becomes 01.02.2017, where options without entries
    // return it as it came.
    EXPECT_EQ(options.datumZuAnzeige("1.2.2017", "d.M.yyyy", false), "01.02.2017");
    EXPECT_EQ(options.bereichZuIntern("1.2-3.4", "d.M", "-", YearCrossing::None), "01.02-03.04");
}

TEST(DarstellungsOptionen, TakesOnlyADotOrACommaAsDecimalSeparator) {
    const DarstellungsOptionen options = optionsWith("DezimalTrenner", ",");
    EXPECT_TRUE(options.hatDezimalTrenner());
    EXPECT_EQ(options.getInternerDezimalTrenner(), '.');
    EXPECT_EQ(DarstellungsOptionen::dezimalTrennerMuster(options.getDezimalTrennerIndex()), ",");
    // The separator is checked while the options are built, so no getter has to be called for the
    // exception.
    EXPECT_THAT([] { optionsWith("DezimalTrenner", "null"); },
                testing::ThrowsMessage<UngueltigeDarstellungsInformationException>(
                    "Ungueltiger Dezimaltrenner 'null' in Darstellungsinformation."));
}

TEST(DarstellungsOptionen, ConvertsOnlyForALowerCaseJ) {
    EXPECT_TRUE(optionsWith("KonvertiereEnumerationen", "j").isKonvertiereEnumerationen());
    EXPECT_TRUE(optionsWith("KonvertiereSteuernummer", "j").isKonvertiereSteuernummer());
    EXPECT_FALSE(optionsWith("KonvertiereEnumerationen", "J").isKonvertiereEnumerationen());
}

}  // namespace
}  // namespace varnekrules_54_0::test
