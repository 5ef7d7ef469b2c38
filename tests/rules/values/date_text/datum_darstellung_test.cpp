/*
 * Checks DatumDarstellung, which converts dates and date ranges between an internal pattern and
 * the form chosen by the display settings. The settings are validated together on construction,
 * and from them follow the display pattern, its shortest and longest lengths and both directions
 * of conversion. Without settings the internal form passes through unchanged. Texts that do not
 * fit the expected form, or name no real date, end in std::out_of_range.
 */
#include "rules/values/date_text/datum_darstellung.h"

#include <gtest/gtest.h>

#include "rules/base/darstellungs_information.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

// The text "null" stands for a setting that is not given. An empty string is a given value: it is
// allowed as the date separator but refused as the range separator.
DatumDarstellung settings(const char* separator, const char* rangeSeparator, const char* order,
                          const char* zerosOptional = "null") {
    DarstellungsInformation information;
    information.setWert("DatumTrenner", separator);
    information.setWert("DatumBereichTrenner", rangeSeparator);
    information.setWert("DatumReihenfolge", order);
    information.setWert("DatumNullenOptional", zerosOptional);
    // The year matters for ranges without one: with EndInNextYear 29 February falls in 2016 and
    // exists, with None it falls in 2015 and does not.
    return {2015, information};
}

std::string refusal(const char* separator, const char* rangeSeparator, const char* order, const char* zerosOptional) {
    return thrownMessage<UngueltigeDarstellungsInformationException>(
        [&] { settings(separator, rangeSeparator, order, zerosOptional); });
}

TEST(DatumDarstellung, RefusesTheFirstBadSetting) {
    // Several of these calls contain more than one fault, and the message shows which check comes
    // first. This one has four: the order is reported, then with that corrected the optional
    // zeros, then the separator. Reordering the checks changes the messages.
    EXPECT_EQ(refusal(" ", "", "JTMX", "ja"), "Ungueltige Reihenfolge 'JTMX' fuer Datumsbestandteile.");
    EXPECT_EQ(refusal(" ", "", "TMJ", "ja"), "Schluessel 'DatumNullenOptional' hat unzulaessigen Wert 'ja'");
    EXPECT_EQ(refusal(" ", "", "TMJ", "n"), "Datumstrenner darf nicht das Leerzeichen sein");
    EXPECT_EQ(refusal("..", "", "TMJ", "n"), "Datumstrenner darf nur ein Zeichen umfassen ('..')");
    EXPECT_EQ(refusal(".", "", "null", "n"), "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    EXPECT_EQ(refusal(".", "null", "TMJ", "n"),
              "Wenn fuer einen der Schluessel 'DatumTrenner', 'DatumBereichTrenner' oder 'DatumReihenfolge' ein Wert "
              "spezifiziert wird, muss fuer die anderen Schluessel auch ein Wert spezifiziert werden.");
    EXPECT_EQ(refusal("null", "null", "null", "j"),
              "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    // An empty date separator is valid by itself, but without one, dates lacking leading zeros
    // could not be split.
    EXPECT_EQ(refusal("", "-", "TMJ", "j"), "DatumNullenOptional gewaehlt, aber keinen DatumTrenner spezifiziert.");
    EXPECT_EQ(refusal("-", "-", "TMJ", "j"), "DatumTrenner und DatumBereichTrenner muessen verschieden sein.");
}

TEST(DatumDarstellung, DerivesTheDisplayPatternAndItsLengths) {
    const DatumDarstellung german = settings(".", "-", "TMJ", "j");
    EXPECT_EQ(german.getAnzeigeFormat("yyyy-MM-dd"), "d.M.yyyy");
    // A pattern with a time part keeps its internal form despite the settings.
    EXPECT_EQ(german.getAnzeigeFormat("yyyy-MM-dd'T'HH:mm"), "yyyy-MM-dd'T'HH:mm");
    // The order covers only the parts that the pattern contains, so JMT gives year and month
    // without a day.
    EXPECT_EQ(settings("", "-", "JMT").getAnzeigeFormat("MM.yyyy"), "yyyyMM");
    // Two dates such as 1.1.2017 with 8 characters plus the configured "-" make 17; with two-digit
    // days and months it is 2 * 10 + 1 = 21. The empty separator passed in does not count here.
    EXPECT_EQ(german.minBereichAnzeigeLaenge("yyyy-MM-dd", ""), 17);
    EXPECT_EQ(german.maxBereichAnzeigeLaenge("yyyy-MM-dd", ""), 21);
    EXPECT_EQ(german.minAnzeigeLaenge("dd.MM"), 3);
    // The sixth character is a closing dot, as in "31.12.". It is allowed for only when the day
    // comes before the month, so MTJ below stays at 5.
    EXPECT_EQ(german.maxAnzeigeLaenge("dd.MM"), 6);
    EXPECT_EQ(settings(".", "-", "JTM").maxAnzeigeLaenge("dd.MM"), 6);
    EXPECT_EQ(settings(".", "-", "MTJ").maxAnzeigeLaenge("dd.MM"), 5);
    // Without settings the internal pattern counts: 13 characters without its quotes, twice, and
    // an empty separator.
    EXPECT_EQ(settings("null", "null", "null").maxBereichAnzeigeLaenge("yyyy-MM-dd'T'HH", ""), 26);
}

TEST(DatumDarstellung, WithoutSettingsKeepsTheInternalForm) {
    const DatumDarstellung internal(2017, DarstellungsInformation());
    EXPECT_EQ(internal.getAnzeigeFormat("dd.MM.yyyy"), "dd.MM.yyyy");
    // With no separator configured, the internal one passed in is returned.
    EXPECT_EQ(internal.getBereichTrenner("-"), "-");
    EXPECT_EQ(internal.minAnzeigeLaenge("dd.MM.yyyy"), 10);
    EXPECT_EQ(internal.maxAnzeigeLaenge("dd.MM.yyyy"), 10);
    EXPECT_FALSE(internal.istTagMonatMitPunkt("dd.MM"));
    EXPECT_EQ(internal.datumZuAnzeige("31.12", "dd.MM", false), "31.12");
    EXPECT_EQ(internal.bereichZuAnzeige("01.10-31.03", "dd.MM", "-", YearCrossing::EndInNextYear), "01.10-31.03");
}

TEST(DatumDarstellung, ConvertsDatesBothWays) {
    const DatumDarstellung german = settings(".", "-", "TMJ", "j");
    // Output carries leading zeros although the display pattern is d.M.yyyy; only input may omit
    // them, as the next check shows.
    EXPECT_EQ(german.datumZuAnzeige("2017-05-03", "yyyy-MM-dd", false), "03.05.2017");
    EXPECT_EQ(german.datumZuIntern("3.5.2017", "yyyy-MM-dd", false), "2017-05-03");
    // The last argument permits 00 for day and month. With false the same text throws, as checked
    // below.
    EXPECT_EQ(german.datumZuAnzeige("20170000", "yyyyMMdd", true), "00.00.2017");
    EXPECT_EQ(german.datumZuIntern("00.00.2017", "yyyyMMdd", true), "20170000");
    // The closing dot is accepted on input and dropped from the internal form.
    EXPECT_EQ(german.datumZuIntern("31.12.", "dd.MM", false), "31.12");
    EXPECT_THROW(german.datumZuAnzeige("20170000", "yyyyMMdd", false), std::out_of_range);
    EXPECT_THROW(german.datumZuAnzeige("gestern", "yyyyMMdd", false), std::out_of_range);
    // A date already in internal form is not accepted as display input.
    EXPECT_THROW(german.datumZuIntern("2017-05-03", "yyyy-MM-dd", false), std::out_of_range);
}

TEST(DatumDarstellung, ConvertsRangesInTheirYears) {
    const DatumDarstellung german = settings(".", "-", "TMJ", "j");
    // 29 February is valid here only because the end moves from 2015 to 2016; with None the same
    // text throws.
    EXPECT_EQ(german.bereichZuIntern("1.10.-29.2.", "MM-dd", "/", YearCrossing::EndInNextYear), "10-01/02-29");
    EXPECT_EQ(german.bereichZuAnzeige("10-01/02-29", "MM-dd", "/", YearCrossing::EndInNextYear), "01.10-29.02");
    EXPECT_THROW(german.bereichZuIntern("1.10.-29.2.", "MM-dd", "/", YearCrossing::None), std::out_of_range);
    // Here the internal form nearly equals the display form, yet zeros are filled in, the closing
    // dots go, and the year check still applies.
    EXPECT_EQ(german.bereichZuIntern("1.10.-29.2.", "dd.MM", "-", YearCrossing::EndInNextYear), "01.10-29.02");
    EXPECT_EQ(german.bereichZuAnzeige("01.10-29.02", "dd.MM", "-", YearCrossing::EndInNextYear), "01.10-29.02");
    EXPECT_THROW(german.bereichZuIntern("1.10.-29.2.", "dd.MM", "-", YearCrossing::None), std::out_of_range);
}

}  // namespace
}  // namespace varnekrules_54_0::test
