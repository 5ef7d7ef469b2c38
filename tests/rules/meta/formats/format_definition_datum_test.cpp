/*
 * Checks date and date range formats from three sides: which texts are refused and why, how texts
 * change between display and internal form, and how two values are ordered. germanDates switches a
 * format to the display form, after which pruefe expects that form and no longer the internal one.
 */
#include "rules/meta/formats/format_definition_datum.h"

#include "rules/meta/getters.h"
#include "tests/rules/meta/format_check.h"
#include "tests/support/recording_logger.h"

namespace varnekrules_54_0::test {
namespace {

DarstellungsOptionen germanDates() {
    return options({{"DatumTrenner", "."},
                    {"DatumBereichTrenner", "/"},
                    {"DatumReihenfolge", "TMJ"},
                    {"DatumNullenOptional", "j"}});
}

TEST(DatumFormat, SaysWhyATextIsNoDate) {
    // The flag true moves the earliest year to 1900. A date that exists but is too early gets
    // datumFalsch, as 18991231 does; with month 13 in the same year the format key wins, although
    // the text still names the limit.
    expectVerdicts(FormatDefinitionDatum({"yyyyMMdd", true}),
                   {
                       {"20170531"},
                       {"19000101"},
                       {"20170229", "datumFormatFalsch", "'20170229' ist keine gültige Tagesangabe, weil 2017 kein"},
                       {"20171305", "datumFormatFalsch", "'13' ist keine gültige Monatsangabe"},
                       {"20170431", "datumFormatFalsch", "weil es den Tag '31' im"},
                       {"18991231", "datumFalsch", "nach dem Jahr 1900"},
                       {"18991331", "datumFormatFalsch", "nach dem Jahr 1900"},
                   });
    for (const char* text : {"1899123", "20170500", "abcdefgh"}) {
        EXPECT_EQ(check(FormatDefinitionDatum({"yyyyMMdd"}), text).text,
                  "'$F$': Bitte geben Sie ein gültiges Datum JJJJMMTT ein.");
    }
}

TEST(DatumFormat, BeginsWithTheGregorianCalendar) {
    expectVerdicts(FormatDefinitionDatum({"dd.MM.yyyy"}), {{"16.10.1583"},
                                                           {"15.10.1583", "datumFalsch", "ab dem 16.10.1583"},
                                                           {"01.01.1300", "datumFormatFalsch", "den Tag '1'"}});
}

TEST(DatumFormat, ReadsAYearAlone) {
    // A bare year is measured against 16.10.1583 as well: 1583 counts as too early, 1899 passes.
    // Two digits are not completed to a century.
    expectVerdicts(FormatDefinitionDatum({"yyyy"}), {{"2017"},
                                                     {"1899"},
                                                     {"1583", "datumFalsch", "ab dem 16.10.1583"},
                                                     {"abcd", "datumFormatFalsch", "Datum JJJJ ein."},
                                                     {"17", "datumFormatFalsch", "Datum JJJJ ein."}});
    expectVerdicts(
        FormatDefinitionDatum({"yyyy", true}),
        {{"2017"}, {"1899", "datumFalsch", "nach dem Jahr 1900"}, {"1583", "datumFalsch", "nach dem Jahr 1900"}});
}

TEST(DatumFormat, ReadsADateWithoutYearInTheAssessmentYear) {
    // The completed date shows in the message: 30.02 is read as 30.02.2020, while 29.02 exists in
    // that year.
    expectVerdicts(sampleFormat("Stichtag"), {{"29.02"}, {"30.02", "datumFormatFalsch", "'30.02.2020' ist kein"}});
    expectVerdicts(sampleFormat("Stichtag"), {{"1.2."}, {"1.2"}}, germanDates());
}

TEST(DatumFormat, TakesThePartsAsUnknownThatMayBe) {
    // TagOptional allows 00 for the day alone. Month 00 gets datumFalsch, and month 13 stays a
    // format fault even beside an unknown day.
    const FormatDefinitionDatum format({"dd.MM.yyyy", true, Teilbekanntheit::TagOptional});
    expectVerdicts(format, {{"00.05.2017"},
                            {"15.00.2017", "datumFalsch", "'00' für den Monat"},
                            {"00.13.2017", "datumFormatFalsch", "'13' ist keine"},
                            {"2017", "datumFormatFalsch", "TT.MM.JJJJ"}});
    // An unknown day sorts behind the last day of its month, so 00.05.2017 lies between 31.05.2017
    // and 01.06.2017.
    EXPECT_EQ(format.vergleiche("00.05.2017", "31.05.2017"), 1);
    EXPECT_EQ(format.vergleiche("00.05.2017", "01.06.2017"), -1);
}

TEST(DatumFormat, ChecksAndConvertsTheDisplayForm) {
    const FormatDefinitionDatum format({"yyyy-MM-dd"});
    expectVerdicts(format, {{"3.5.2017"}, {"2017-05-03", "datumFormatFalsch", "Datum TT.MM.JJJJ ein"}}, germanDates());
    // The third argument gives the direction, false to the internal form and true to the display
    // form. The way back writes the zeros, so 3.5.2017 returns as 03.05.2017.
    EXPECT_EQ(format.konvertiere("3.5.2017", germanDates(), false, nullptr), "2017-05-03");
    EXPECT_EQ(format.konvertiere("2017-05-03", germanDates(), true, nullptr), "03.05.2017");
    EXPECT_EQ(format.konvertiere("", germanDates(), true, nullptr), "");
}

TEST(DatumFormat, SaysAtDebugLevelThatItChecksADate) {
    const FormatDefinitionDatum format({"yyyy"});
    const DatenImpl daten;
    const RtExternalIdentifier identifier("/Antrag/F", 1, 1, noUsb);
    ErgebnisFacade ergebnis;
    // A new logger in each pass keeps the lines apart. The value is masked in the line, and with
    // debug disabled nothing may be written.
    for (const bool debug : {true, false}) {
        RecordingLogger logger;
        logger.enabled = debug;
        const ValidationLogger validationLogger(logger);
        format.pruefe({"2017", identifier, ergebnis, false, options(), nullptr, validationLogger, daten}, sampleView());
        EXPECT_EQ(logger.lines,
                  debug ? std::vector<std::string>{"debug: Validiere Datum <###> ."} : std::vector<std::string>{});
    }
}

TEST(DatumFormat, DescribesItsPattern) {
    // The quotes around T mark a literal and do not count: 10 for the date, 1 for T and 8 for the
    // time make 19.
    EXPECT_EQ(valueOf(FormatDefinitionDatum({"yyyy-MM-dd'T'HH:mm:ss"}), keys::feld::maxLaenge), 19);
    EXPECT_EQ(valueOf(sampleFormat("Datum"), keys::feld::format), "TT.MM.JJJJ");
    EXPECT_EQ(valueOf(sampleFormat("Zeitraum"), keys::feld::format), "TT.MM.JJJJ-TT.MM.JJJJ");
    EXPECT_EQ(valueOf(sampleFormat("Zeitraum"), keys::feld::minLaenge), 21);
}

TEST(DatumBereichFormat, SaysWhichEndIsWrongAndWhy) {
    // With both ends wrong the start is named, as for 01.13.2017-31.02.2017. Equal ends form a
    // valid range of one day, while an end before its start has a key of its own.
    expectVerdicts(
        sampleFormat("Zeitraum"),
        {
            {"01.01.2017-01.01.2017"},
            {"01.01.2017", "datumBereichTrennerFehlt", "TT.MM.JJJJ-TT.MM.JJJJ ein."},
            {"01.01.2017-", "datumBereichFormatFalsch"},
            {"31.12.2017-01.01.2017", "datumBereichNichtGueltig", "kein gültiges Datumsintervall"},
            {"01.13.2017-31.02.2017", "datumBereichFormatFalsch", "Startdatum: '13' ist keine"},
            {"01.01.2017-31.02.2017", "datumBereichFormatFalsch", "Enddatum: '31.02.2017' ist kein gültiges"},
            {"01.01.2017-29.02.2017", "datumBereichFormatFalsch", "Enddatum: '29.02.2017' ist keine gültige Tages"},
            {"31.12.1899-01.01.2017", "datumBereichDatumFalsch", "vor dem Jahr 1900"},
        });
    expectVerdicts(FormatDefinitionDatumBereich({"dd.MM.yyyy"}),
                   {{"16.10.1583-01.01.1600"}, {"15.10.1583-01.01.1600", "datumBereichDatumFalsch", "16.10.1583"}});
}

TEST(DatumBereichFormat, CrossesTheYearOnlyWhereItMay) {
    // The start lies in 2020, and an end that comes earlier in the calendar lies in 2021, which
    // has no 29 February.
    expectVerdicts(sampleFormat("Saison"), {{"01.10-31.03"}, {"01.10-29.02", "datumBereichFormatFalsch", "weil 2021"}});
    // Without leave to cross the year, the same range runs backwards.
    expectVerdicts(FormatDefinitionDatumBereich({"dd.MM"}), {{"01.10-31.03", "datumBereichNichtGueltig"}});
}

TEST(DatumBereichFormat, ConvertsBothEndsAndOrdersByTheStart) {
    const IFormatDefinition& format = sampleFormat("Zeitraum");
    expectVerdicts(format, {{"1.2.2017/3.4.2017"}}, germanDates());
    EXPECT_EQ(format.konvertiere("1.2.2017/3.4.2017", germanDates(), false, nullptr), "01.02.2017-03.04.2017");
    EXPECT_EQ(format.konvertiere("01.02.2017-03.04.2017", germanDates(), true, nullptr), "01.02.2017/03.04.2017");
    // The starts decide: 02.01.2017 precedes 01.02.2017 although its range ends later, and equal
    // starts give 0 despite different ends.
    EXPECT_EQ(format.vergleiche("02.01.2017-31.12.2017", "01.02.2017-02.02.2017"), -1);
    EXPECT_EQ(format.vergleiche("01.01.2017-31.12.2017", "01.01.2017-02.01.2017"), 0);
}

}  // namespace
}  // namespace varnekrules_54_0::test
