/*
 * Checks number formats by the one fault they report, since a text can break several rules and the
 * order of the tests decides which key appears. The settings also shape the wording, which differs
 * for amounts, whole numbers and plain numbers. Limits, conversion and comparison follow, and
 * finally the ZEBRationalNumber read from a field, whose format tells what an absent number might
 * still be.
 */
#include "rules/meta/formats/format_definition_zahl.h"

#include "rules/meta/getters.h"
#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/text/zeb_string.h"
#include "tests/rules/meta/format_check.h"

namespace varnekrules_54_0::test {
namespace {

// Two limits apply to the digits. 12345678901234,00 has 14 + 2 = 16, over the total of 15;
// -1234567890123,00 has 13 + 2 = 15 and so fails at the 11 places before the separator.
TEST(ZahlFormat, ReportsTheFirstFaultOfAnAmount) {
    // Unreadable texts come first: +-1,00 is not blamed for its plus. The sign of a zero comes
    // before missing decimals, so -0 gets the same key as -0,00, while 1234 gets
    // zahlOhneDezimalTrenner.
    expectVerdicts(
        FormatDefinitionZahl(sample::amount),
        {
            {"1234,56"},
            {"-12345678901,56"},
            {"0,00"},
            {"+5,00", "zahlMitPlus", "Der Betrag 0,00 sowie positive Beträge müssen ohne Vorzeichen eingetragen"},
            {"12.50", "zahlHatUngueltigeZeichen",
             "'0,00' oder '-0,00' mit genau 2 Nachkommastellen sein. Leerzeichen oder Punkte"},
            {"", "zahlHatUngueltigeZeichen"},
            {"+", "zahlHatUngueltigeZeichen"},
            {"+-1,00", "zahlHatUngueltigeZeichen"},
            {",50", "zahlHatUngueltigeZeichen"},
            {"5,", "zahlHatUngueltigeZeichen"},
            {"1,00,00", "zahlHatUngueltigeZeichen"},
            {"1,00\n", "zahlHatUngueltigeZeichen"},
            {"1234,5", "zahlFalscheAnzahlNachkommastellen", "Geldbeträge müssen vom Format"},
            {"1234,567", "zahlFalscheAnzahlNachkommastellen"},
            {"1234", "zahlOhneDezimalTrenner", "Geldbeträge müssen vom Format"},
            {"012,00", "zahlHatFuehrendeNullen", "Im Feld '$F$' sind führende Nullen"},
            {"-00,50", "zahlHatFuehrendeNullen"},
            {"-0,00", "zahlNullEnthaeltVorzeichen", "Der Betrag 0,00 sowie"},
            {"-0", "zahlNullEnthaeltVorzeichen"},
            {"-1234567890123,00", "zahlZuvieleVorkommastellen", "11 Vorkommastellen und ein negatives"},
            {"12345678901234,00", "stelligkeitZuLang", "maximal 15 Stellen umfassen"},
        },
        options({{"DezimalTrenner", ","}}));
}

TEST(ZahlFormat, ReportsTheFirstFaultOfAWholeNumber) {
    // The default separator is the dot, so 1.5 is a number with a forbidden separator, while the
    // comma in 1,5 is an illegal character.
    expectVerdicts(FormatDefinitionZahl(sample::count),
                   {
                       {"0"},
                       {"1234567"},
                       {"-3", "zahlMitVorzeichen", "Vorzeichen. Werte müssen ohne"},
                       {"+3", "zahlMitPlus", "Vorzeichen. Werte müssen ohne"},
                       {"1.5", "zahlHatDezimalTrenner", "ganzzahligen"},
                       {"1,5", "zahlHatUngueltigeZeichen", "ganzzahligen"},
                       {"12345678", "zahlZuvieleVorkommastellen", "maximal 7 Stellen enthalten"},
                       {"007", "zahlHatFuehrendeNullen"},
                   });
    expectVerdicts(FormatDefinitionZahl(sample::key), {{"007"}});
}

TEST(ZahlFormat, CountsDecimalsAsItsSettingsSay) {
    // nachkommastellen alone demands exactly that many decimals.
    expectVerdicts(FormatDefinitionZahl({.nachkommastellen = 3}),
                   {{"1.250"},
                    {"1.25", "zahlFalscheAnzahlNachkommastellen",
                     "Format '0.000' mit genau 3 Nachkommastellen sein. Leerzeichen oder Kommata"}});
    // maxNachkommastellen alone allows from 0 up to its value, so 1 needs no separator.
    expectVerdicts(FormatDefinitionZahl({.vorkommastellen = 2, .maxNachkommastellen = 2}),
                   {{"1"},
                    {"1.25"},
                    {"1.255", "zahlFalscheAnzahlNachkommastellen", "mit 0 bis 2 Nach"},
                    {"100", "zahlZuvieleVorkommastellen", "2 Vorkommastellen enthalten"}});
    // Both together give a range of 2 to 3. A lone 1 lacks the separator and gets a key of its
    // own, 1.2 merely has too few decimals.
    expectVerdicts(FormatDefinitionZahl({.nachkommastellen = 2, .maxNachkommastellen = 3}),
                   {{"1.25"},
                    {"1.255"},
                    {"1.2", "zahlFalscheAnzahlNachkommastellen"},
                    {"1", "zahlOhneDezimalTrenner", "mit 2 bis 3 Nach"}});
    expectVerdicts(FormatDefinitionZahl({}),
                   {{"1"}, {"1.23456789"}, {"x", "zahlHatUngueltigeZeichen", "muss eine Zahl sein"}});
}

TEST(ZahlFormat, WordsTheFaultsOfAnAmountByItsDecimalsAndItsSign) {
    // Keeps 2 places before the separator and varies decimals and sign, because these two change
    // the text that goes with the same key.
    const auto amount = [](int decimals, bool sign) {
        return FormatDefinitionZahl(
            {.vorzeichenErlaubt = sign, .vorkommastellen = 2, .nachkommastellen = decimals, .geldbetrag = true});
    };
    expectVerdicts(amount(0, false), {{"5"},
                                      {"5.00", "zahlHatDezimalTrenner", "Negative Geldbeträge sind nicht zulässig"},
                                      {"-5", "zahlMitVorzeichen", "Geldbeträge müssen ohne Vorzeichen"},
                                      {"100", "zahlZuvieleVorkommastellen", "2 Stellen enthalten"}});
    expectVerdicts(amount(0, true), {{"x", "zahlHatUngueltigeZeichen", "ein negatives Vorzeichen voranzustellen"},
                                     {"+5", "zahlMitPlus", "Der Betrag 0 sowie"},
                                     {"100", "zahlZuvieleVorkommastellen", "2 Stellen und ein negatives"}});
    expectVerdicts(amount(2, false), {{"5", "zahlOhneDezimalTrenner", "Format '0.00' mit genau"},
                                      {"+5.00", "zahlMitPlus", "Geldbeträge müssen ohne Vorzeichen"},
                                      {"100.00", "zahlZuvieleVorkommastellen", "2 Vorkommastellen enthalten"}});
    EXPECT_EQ(valueOf(amount(0, false), keys::feld::feldtyp), "GeldBetragOhneCent");
}

TEST(ZahlFormat, RefusesZeroWhereItIsForbidden) {
    // Here -0 breaks two rules, and for a plain number the forbidden sign outranks the zero.
    expectVerdicts(FormatDefinitionZahl({.nullErlaubt = false}),
                   {{"0.0", "zahlIstNull", "größer als 0"}, {"-0", "zahlMitVorzeichen"}, {"0.1"}});
    // Once the sign is allowed the zero remains as the fault, and the message asks for a value
    // other than 0 instead of a larger one.
    expectVerdicts(FormatDefinitionZahl({.vorzeichenErlaubt = true, .nullErlaubt = false}),
                   {{"-0", "zahlIstNull", "ungleich 0"}});
    // For an amount the zero is reported first, although no sign was permitted here either.
    expectVerdicts(FormatDefinitionZahl({.nullErlaubt = false, .geldbetrag = true}), {{"-0", "zahlIstNull"}});
}

TEST(ZahlFormat, KeepsLengthAndValueWithinItsLimits) {
    // Limits are written with a dot and shown with the separator in use. Both belong to the range,
    // so 1,5 and 99,25 pass. The length counts the separator: 10,125 has 6 characters against a
    // maximum of 5, though its value fits.
    expectVerdicts(
        FormatDefinitionZahl({.checkedMinLaenge = 2, .checkedMaxLaenge = 5, .minWert = "1.5", .maxWert = "99.25"}),
        {
            {"1,5"},
            {"99,25"},
            {"7", "zahlZuKurz", "mindestens 2 Zeichen"},
            {"10,125", "zahlZuLang", "maximal 5 Zeichen"},
            {"1,49", "zahlZuKlein", "größer oder gleich 1,5 sein"},
            {"99,26", "zahlZuGross", "kleiner oder gleich 99,25 sein"},
        },
        options({{"DezimalTrenner", ","}}));
    // Unlike a faulty text pattern, a faulty limit already fails when the format is built.
    EXPECT_THROW(FormatDefinitionZahl({.minWert = "x"}), std::runtime_error);
}

TEST(ZahlFormat, ShowsAndOrdersNumbers) {
    const FormatDefinitionZahl amount(sample::amount);
    EXPECT_EQ(valueOf(amount, keys::feld::feldtyp), "GeldBetragMitCent");
    // The zero is written with the decimals the format demands, none for a count.
    EXPECT_EQ(amount.getNullWert(sampleView(), {}), "0.00");
    EXPECT_EQ(amount.getNullWert(sampleView(), information({{"DezimalTrenner", ","}})), "0,00");
    EXPECT_EQ(FormatDefinitionZahl(sample::count).getNullWert(sampleView(), {}), "0");

    EXPECT_EQ(amount.konvertiere("1234.56", options({{"DezimalTrenner", ","}}), true, nullptr), "1234,56");
    EXPECT_EQ(amount.konvertiere("1234,56", options({{"DezimalTrenner", ","}}), false, nullptr), "1234.56");
    EXPECT_EQ(amount.konvertiere("1234.56", options(), true, nullptr), "1234.56");

    // Either separator is understood, and numbers are compared, not texts: 10,5 lies above 9.75
    // although 1 sorts before 9, and 1 equals 1,00.
    EXPECT_EQ(amount.vergleiche("10,5", "9.75"), 1);
    EXPECT_EQ(amount.vergleiche("1", "1,00"), 0);
    EXPECT_EQ(amount.vergleiche("-2", "1"), -1);
}

TEST(NumberOfAField, MayBeSmallerWhenAbsentUnlessItsFormatHasNoSign) {
    // An absent number can still turn out either way. A format without a sign rules out a smaller
    // one, as the field cannot go below 0; without a format nothing is ruled out.
    const NumberMarks anySign{.mayBeLarger = true, .mayBeSmaller = true, .empty = true};
    const NumberMarks noSign{.mayBeLarger = true, .empty = true};
    const NumberMarks invalid{.invalid = true, .empty = true};
    EXPECT_EQ(ZEBRationalNumber(ZEBString::EMPTY, &sampleFormat("Betrag")).getMarks(), anySign);
    EXPECT_EQ(ZEBRationalNumber(ZEBString::EMPTY, &sampleFormat("Titel")).getMarks(), anySign);
    EXPECT_EQ(ZEBRationalNumber(ZEBString::EMPTY, nullptr).getMarks(), anySign);
    EXPECT_EQ(ZEBRationalNumber(ZEBString::EMPTY, &sampleFormat("Anzahl")).getMarks(), noSign);
    // For an invalid text neither direction is marked, unlike for an empty one.
    EXPECT_EQ(ZEBRationalNumber(ZEBString::INVALID, nullptr).getMarks(), invalid);
    // With true as second argument the text 7 does not become the value, which stays 0.
    EXPECT_EQ(ZEBRationalNumber(ZEBString("7", true), nullptr).getValue(), 0);

    const ZEBRationalNumber given(ZEBString("-2.50"), &sampleFormat("Betrag"));
    // The fraction is exact: -2.50 is -250/100, reduced to -5/2.
    EXPECT_EQ(given.getValue(), RationalNumber(-5, 2));
    EXPECT_EQ(given.getMarks(), NumberMarks{});
}

}  // namespace
}  // namespace varnekrules_54_0::test
