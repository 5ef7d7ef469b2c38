/*
 * Checks text formats in their variants: free text with pattern and lengths, enumerations with a
 * fixed list, an open enumeration and enumerations read from a table. A check reports the first
 * fault it meets, and with KonvertiereEnumerationen set to j an enumeration expects display texts
 * where it has them. Values are ordered by the list or key column, free text by a comparison
 * without case.
 */
#include "rules/meta/formats/format_definition_string.h"

#include "rules/meta/getters.h"
#include "tests/rules/meta/format_check.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

DarstellungsOptionen displayTexts() {
    return options({{"KonvertiereEnumerationen", "j"}});
}

TEST(StringFormat, ChecksLineBreaksThenThePatternThenTheLength) {
    // The second row breaks all three rules and gets the line break; ABCDEF breaks two and gets
    // the pattern. Lengths count characters, not bytes: üüüü just fits into 4, and a single ü, two
    // bytes in UTF-8, is too short for 2.
    expectVerdicts(FormatDefinitionString(StringParameter{2, 4, 2, 4, "[a-zü]+", "'$Feld$' ist '$Feld.Wert$'"}),
                   {
                       {"üüüü"},
                       {"A\rBCDEF", "stringMitNewline", "Das Feld '$F$' darf keine Zeilenumbrüche"},
                       {"ABCDEF", "stringFalschesMuster", "'$F$' ist 'ABCDEF'"},
                       {"ü", "stringZuKurz", "mindestens 2 Zeichen"},
                       {"abcde", "stringZuLang", "maximal 4 Zeichen"},
                   });
}

TEST(StringFormat, CountsAnAllowedLineBreakAsOneCharacter) {
    // Carriage return and line feed together count as one, which makes 3 characters; two line
    // feeds count as two and make 4.
    expectVerdicts(FormatDefinitionString(StringParameter{.checkedMaxLaenge = 3, .newlinesErlaubt = true}),
                   {{"a\r\nb"}, {"a\n\nb", "stringZuLang"}});
}

TEST(StringFormat, ThrowsForAnInvalidPatternOnlyAtTheCheck) {
    // An open bracket alone is no regular expression, yet building the format succeeds, because
    // the pattern is first tried in the check.
    const FormatDefinitionString format(StringParameter{.pattern = "("});
    EXPECT_THROW(check(format, "x"), std::runtime_error);
}

TEST(StringFormat, OrdersTextsWithoutRegardToCase) {
    const FormatDefinitionString format(sample::text);
    EXPECT_EQ(format.vergleiche("abc", "ABC"), 0);
    EXPECT_EQ(format.vergleiche("a", "B"), -1);
    EXPECT_EQ(format.vergleiche("ab", "A"), 1);
    // This holds because letters are compared as capitals: Z comes before the underscore in ASCII,
    // z after it.
    EXPECT_EQ(format.vergleiche("z", "_"), -1);
    EXPECT_EQ(format.vergleiche("ä", "z"), 1);
}

TEST(StringFormat, AnswersAMissingMinimumAsALong) {
    const FormatDefinitionString format(sample::postcode);
    // boost::any_cast needs the exact type, so a minimum stored as int would throw here.
    EXPECT_EQ(boost::any_cast<long>(format.getWert("MinLaenge")), 1);
    EXPECT_EQ(format.getMinLaenge(), 5);
    EXPECT_TRUE(format.getWert("Format").empty());
}

TEST(Enumeration, TakesItsValuesOrTheirDisplayTexts) {
    const FormatDefinitionString faith(sample::faith);
    expectVerdicts(faith, {{"rk"}, {"keine", "stringFalschesMuster", "'$F$' nennt keine Religion."}});
    expectVerdicts(faith, {{"keine"}, {"rk", "stringFalschesMuster"}}, displayTexts());
    // The roles come without display texts, so the values themselves stay valid even when
    // conversion is on.
    expectVerdicts(FormatDefinitionString(EnumerationParameter{.values = sample::roles}),
                   {{"A"}, {"C", "stringFalschesMuster", "Das Feld '$F$' enthält einen ungültigen Wert."}},
                   displayTexts());

    EXPECT_EQ(faith.konvertiere("ev", displayTexts(), true, nullptr), "evangelisch");
    EXPECT_EQ(faith.konvertiere("keine", displayTexts(), false, nullptr), "ohne");
    EXPECT_EQ(faith.konvertiere("ev", options(), true, nullptr), "ev");
}

TEST(Enumeration, OrdersAsItsListWithUnknownTextsLast) {
    const FormatDefinitionString faith(sample::faith);
    EXPECT_EQ(faith.vergleiche("rk", "ohne"), -1);
    EXPECT_EQ(faith.vergleiche("a", "ohne"), 1);
    // Unknown texts share one rank behind the list, so a and b tie.
    EXPECT_EQ(faith.vergleiche("a", "b"), 0);
}

TEST(Enumeration, KnowsTheCategoriesOfItsValues) {
    const FormatDefinitionString faith(sample::faith);
    EXPECT_EQ(faith.getEnumerationsWert("rk", "Satz"), "8");
    EXPECT_EQ(faith.getEnumerationsWert("ohne", "Art"), "keine");
    EXPECT_EQ(faith.getEnumerationsWert("rk", "Farbe"), "");
    EXPECT_EQ(faith.getEnumerationsWert("x", "Satz"), "");
    EXPECT_THAT(faith.getWerteZuKategorien({"8", "Kirche"}), IsEmpty());

    EnumerationParameter tooShort = sample::faith;
    // Five texts are too few for the values and their categories, which the constructor notices at
    // once and not at a later query.
    tooShort.categoryTexts = tooShort.categoryTexts.first(5);
    EXPECT_THROW(FormatDefinitionString{tooShort}, std::out_of_range);
}

TEST(OpenEnumeration, TakesAnyTextThatIsShortEnough) {
    expectVerdicts(sampleFormat("Beruf"), {{"Koch"}, {"Schornsteinfeger", "stringZuLang", "maximal 10"}});
    EXPECT_EQ(sampleFormat("Beruf").vergleiche("Arzt", "Maler"), -1);
}

TEST(TableEnumeration, TakesValuesDisplayTextsAndColumnsFromItsTable) {
    const auto& staat = dynamic_cast<const FormatDefinitionString&>(sampleFormat("Staat"));
    expectVerdicts(staat, {{"CH"}, {"Schweiz", "stringFalschesMuster"}});
    expectVerdicts(staat, {{"Schweiz"}}, displayTexts());
    EXPECT_EQ(staat.konvertiere("JP", displayTexts(), true, nullptr), "Japan");
    EXPECT_THAT(valueOf(staat, keys::feld::enumerationWerte), ElementsAre("DE", "FR", "CH", "JP"));

    EXPECT_EQ(staat.getEnumerationsWert("CH", "Waehrung"), "CHF");
    EXPECT_EQ(staat.getEnumerationsWert("CH", "Erdteil"), "");
    EXPECT_EQ(staat.getEnumerationsWert("US", "Waehrung"), "");
    // A text is needed for each category: DE and FR match Europa with ja, while Europa alone
    // matches nothing instead of acting as a prefix.
    EXPECT_THAT(staat.getWerteZuKategorien({"Europa", "ja"}), ElementsAre("DE", "FR"));
    EXPECT_THAT(staat.getWerteZuKategorien({"Europa"}), IsEmpty());
}

TEST(TableEnumeration, OrdersAsItsKeyColumnWithUnknownTextsLast) {
    const IFormatDefinition& staat = sampleFormat("Staat");
    // FR stands before CH in the key column, so the alphabet plays no part.
    EXPECT_EQ(staat.vergleiche("FR", "CH"), -1);
    EXPECT_EQ(staat.vergleiche("JP", "DE"), 1);
    EXPECT_EQ(staat.vergleiche("US", "JP"), 1);
    EXPECT_EQ(staat.vergleiche("US", "AT"), 0);
}

TEST(TableEnumeration, ListsARepeatedValueOnceAndNeedsItsColumns) {
    // DE and FR both have Europa, which is listed once at its first place. The column has no
    // display texts, hence the null pointer below.
    const FormatDefinitionString erdteil({.table = "Staaten", .keyColumn = "Erdteil"}, sample::tables());
    EXPECT_THAT(valueOf(erdteil, keys::feld::enumerationWerte), ElementsAre("Europa", "Asien"));
    EXPECT_EQ(findValue(erdteil, keys::feld::enumerationOberflaechenwerte), nullptr);

    EXPECT_THROW(FormatDefinitionString({"", "Laender", "Staat"}, sample::tables()), std::out_of_range);
    EXPECT_THROW(FormatDefinitionString({"", "Staaten", "Land"}, sample::tables()), std::out_of_range);
    EXPECT_THROW(FormatDefinitionString({"", "Staaten", "Staat", sample::roles}, sample::tables()), std::out_of_range);
}

TEST(TableEnumeration, NeedsOneDisplayTextForEachValue) {
    // The header names K twice, so that column collects a and b while K_Display has only A. Two
    // values against one display text cannot be paired.
    constexpr std::string_view csv = "K;K_Display;K\na;A;b";
    const std::string data = deflated(csv);
    const TableDescriptor descriptors[] = {{"T", csv.size(), data}};
    const auto build = [&] { FormatDefinitionString({"", "T", "K"}, ITableCache(descriptors)); };
    EXPECT_THAT(build, testing::ThrowsMessage<std::invalid_argument>("Inconsistent table for columns K and K_Display"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
