/*
 * Feeds raw values through the formal check and looks at the findings, the store and the log. A
 * value passes the checks of its name, indices, USB number and content in a fixed order, and the
 * first fault ends them. Sound values are stored in internal form beside the given one, and they
 * give their enclosing groups a value too. Unknown names and long runs of the same fault are
 * gathered, so that the list of findings stays short.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/engine/run/feld_werte_iterator_wrapper.h"
#include "tests/rules/engine/test_run.h"
#include "tests/support/repeated.h"

namespace varnekrules_54_0::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Many cases hold several faults, which fixes the order of the checks: number of indices, indices
// too small, indices too large, USB number, value. {9, 0, 0} is reported for its 0 although 9 is
// too large, so the lower bounds of all levels come first. Within one kind the outermost level
// wins.
TEST(FormalCheck, ReportsTheFirstFaultOfAValueAndKeepsItOutOfTheStore) {
    const struct {
        const char* errorKey;
        // True where the value itself is at fault. A wrong index, USB number or name identifies no
        // instance that could be marked.
        bool marksInvalid;
        const char* name;
        IndexVector indices;
        // Kosten allows indices up to {4, 3, 1}, so {5, 4, 2} is too large in all three levels.
        std::string value = "1.00";
        int usb = noUsb;
    } cases[] = {
        {"falscheAnzahlIndices", false, "Kosten", {0, 1}},
        {"falscheAnzahlIndices", false, "Kosten", {1, 1, 1, 1}},
        {"zuKleineLfdNummer", false, "Kosten", {0, 0, 0}},
        {"zuKleineKontextnummer", false, "Kosten", {9, 0, 0}},
        {"zuKleineZeile", false, "Kosten", {1, 1, -1}},
        {"zuGrosseLfdNummer", false, "Kosten", {5, 4, 2}},
        {"zuGrosseKontextnummer", false, "Kosten", {4, 4, 2}},
        {"zuGrosseZeile", false, "Kosten", {4, 3, 2}, "", 3},
        {"usbAngegebenBeiMaxUsbNull", false, "Kosten", {4, 3, 1}, "", 3},
        {"keinUsbAngegeben", false, "Gewinn", {1, 1}},
        {"zuKleinerUsb", false, "Gewinn", {1, 1}, "", 0},
        {"zuGrosserUsb", false, "Gewinn", {1, 1}, "", 6},
        {"wertZuLang", true, "Titel", {1, 1}, repeated("\t", 100'000)},
        {"stringZuLang", true, "Titel", {1, 1}, repeated("ä", 99'999)},
        {"feldLeer", true, "Titel", {1, 1}, ""},
        {"ZeichenNichtImZeichensatz", true, "Titel", {1, 1}, " §"},
        {"fuehrendesBlank", true, "Titel", {1, 1}, " a "},
        {"nachfolgendesBlank", true, "Titel", {1, 1}, "a "},
        {"feldUnbekannt", false, "/Antrag/Fremd", {1, 1}},
        {"zuGrosseLfdNummer", false, "/Kind", {5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.errorKey);
        for (const Regelart regelart : {Regelart::Plausibility, Regelart::Period, Regelart::None, Regelart::All}) {
            TestRun run;
            run.parameters.regelart = regelart;
            run.add(c.name, {c.indices.begin(), c.indices.end()}, c.value, c.usb);
            // The kind of rules decides just whether the fault is reported. The value stays out of
            // the store and the instance is marked in the same way for all four kinds.
            if (regelart == Regelart::Plausibility || regelart == Regelart::All) {
                EXPECT_THAT(run.findingKeys(), ElementsAre(c.errorKey));
            } else {
                EXPECT_THAT(run.findingKeys(), IsEmpty());
            }
            const RtInternalIdentifier instance(c.name, c.indices, c.usb);
            EXPECT_FALSE(run.store().hasValue(instance));
            EXPECT_EQ(run.store().isInvalidInstance(instance, false), c.marksInvalid);
        }
    }
}

TEST(FormalCheck, FillsInTheTextsAndLogsAllButIndicesThatAreTooSmall) {
    TestRun run;
    run.logger.enabled = true;
    // Three faults of one field: two indices instead of four, a 0 at the second level, and a 3 at
    // the third, where 2 is the maximum.
    run.add("Rate", {1, 1}, "1.00").add("Rate", {1, 0, 1, 1}, "1.00").add("Rate", {1, 1, 3, 1}, "1.00");
    run.add("Titel", {1, 1}, "");

    const auto& findings = run.findings();
    ASSERT_EQ(findings.size(), 4);
    EXPECT_EQ(findings[0].text,
              "Für das Feld '/Kind/Betreuung/Zahlung/Rate' wurden 2 Indices spezifiziert, aber 4 Indices erwartet.");
    EXPECT_EQ(findings[1].text,
              "Die Instanznummer für Kontext '/Kind/Betreuung' wurde mit 0 spezifiziert, es sind aber nur Zahlen "
              "größer 0 erlaubt.");
    EXPECT_EQ(findings[2].text,
              "Die Instanznummer für Kontext '/Kind/Betreuung/Zahlung' wurde mit 3 spezifiziert, es sind aber maximal "
              "2 erlaubt.");
    EXPECT_EQ(findings[3].text, "Der Wert des Feldes '$/Antrag/Titel[1,1]$' darf kein Leerstring sein.");
    EXPECT_EQ(findings[3].regel, "formalePruefung");

    // The log shows the message template with $<fieldName>$ still in it, while the finding above
    // has the instance filled in.
    EXPECT_THAT(run.logger.lines, Contains("info: Feld </Antrag/Titel[1,1]> hat formalen Fehler feldLeer: Der Wert des "
                                           "Feldes '$<fieldName>$' darf kein Leerstring sein."));
    EXPECT_THAT(run.logger.lines, Contains(HasSubstr("zuKleineKontextnummer")).Times(0));
}

TEST(FormalCheck, ReportsEachUnknownNameOnceAndLast) {
    TestRun run;
    // The unknown names come first in the input but last in the findings, sorted by name. /Z
    // appears twice with different indices and is reported once.
    run.add("/Z", {2, 3}, "a", 4).add("/A", {1}, "a").add("/Z", {1}, "a").add("Titel", {1, 1}, "");

    EXPECT_THAT(run.findingKeys(), ElementsAre("feldLeer", "feldUnbekannt", "feldUnbekannt"));
    EXPECT_EQ(describe(run.findings()[1].identifier), "/A[0]");
    // The finding stands for the name, so its indices and USB number are 0. Their count follows
    // the first occurrence, {2, 3} with a USB number, not the later {1}.
    EXPECT_EQ(describe(run.findings()[2].identifier), "/Z[0,0]@0");
}

TEST(FormalCheck, ListsSixteenUnknownNamesAndSaysInTheLastHowManyItLeftOut) {
    const std::string unsupported =
        "wird im angegebenen Veranlagungszeitraum bzw. bei der angegebenen Veranlagungsart nicht unterstützt.";
    // With 40 names, 16 are listed and 24 are counted in the last text. Names that were dropped
    // from the list in the first round come again in the second and must not be counted twice.
    const struct {
        int names;
        std::string lastEnding;
    } cases[] = {
        {16, unsupported},
        {17, unsupported + " Ein weiteres Feld, das nicht unterstützt wird, ist nicht aufgeführt."},
        {40, unsupported + " Weitere 24 Felder, die nicht unterstützt werden, sind nicht aufgeführt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.names);
        TestRun run;
        // Backwards and twice each, so that the list must give up names that it held.
        for (int round = 0; round < 2; ++round) {
            for (int n = c.names; n >= 1; --n) {
                // Adding 100 keeps all numbers at three digits, so the order of the texts equals
                // the order of the numbers and /Z101 to /Z116 are the ones to remain.
                run.add("/Z" + std::to_string(100 + n), {1}, "a");
            }
        }
        const auto& findings = run.findings();
        ASSERT_EQ(findings.size(), 16U);
        for (int n = 0; n < 16; ++n) {
            EXPECT_EQ(findings[n].schluessel, "feldUnbekannt");
            EXPECT_EQ(describe(findings[n].identifier), "/Z" + std::to_string(101 + n) + "[0]");
        }
        EXPECT_THAT(findings[14].text, testing::EndsWith(unsupported));
        EXPECT_THAT(findings[15].text, testing::EndsWith(c.lastEnding));
    }
}

TEST(FormalCheck, ListsSixteenOfARunOfValuesThatNameNoInstanceAndSaysInTheLastHowManyItLeftOut) {
    // The limit of 16 holds per run, so two runs give 32 findings. Of 40 rows, 24 are left out and
    // mentioned in the last listed finding of their run.
    const struct {
        int rows;
        std::string note;
    } cases[] = {
        {16, ""},
        {17, " Ein weiteres Vorkommen des Feldes mit diesem Fehler ist nicht aufgeführt."},
        {40, " Weitere 24 Vorkommen des Feldes mit diesem Fehler sind nicht aufgeführt."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        TestRun run;
        // Rows below the first and beyond the last: two runs of one field, one after the other.
        for (int row = 0; row > -c.rows; --row) {
            // The empty value and the USB number would be faults too, but the row is checked
            // before them.
            run.add("Kosten", {4, 3, row}, "", 3);
        }
        // A different fault begins here, so the count starts anew although the field is the same.
        for (int row = 2; row < 2 + c.rows; ++row) {
            run.add("Kosten", {4, 3, row}, "", 3);
        }
        const auto& findings = run.findings();
        ASSERT_EQ(findings.size(), 32U);
        for (std::size_t n = 0; n < findings.size(); ++n) {
            EXPECT_EQ(findings[n].schluessel, n < 16 ? "zuKleineZeile" : "zuGrosseZeile") << n;
            // 15 and 31 are the last listed findings of the two runs. With 16 rows nothing is left
            // out, and they carry no note either.
            if ((n == 15 || n == 31) && !c.note.empty()) {
                EXPECT_THAT(findings[n].text, EndsWith("." + c.note)) << n;
            } else {
                EXPECT_THAT(findings[n].text, Not(HasSubstr("Vorkommen"))) << n;
            }
        }
        // The rows listed are the first 16 as they arrived: 0 down to -15, then 2 up to 17.
        EXPECT_THAT(describe(findings[15].identifier), EndsWith("[4,3,-15]@3"));
        EXPECT_THAT(describe(findings[16].identifier), EndsWith("[4,3,2]@3"));
        EXPECT_THAT(describe(findings[31].identifier), EndsWith("[4,3,17]@3"));
    }
}

TEST(FormalCheck, StoresValuesAsGivenAndInInternalForm) {
    TestRun run;
    run.parameters.darstellung.setWert("DezimalTrenner", ",");
    run.add("Betrag", {1, 1}, "12,50").add("Bemerkung", {1, 3}, "a\r\nb").add("Anlage", {1, 1}, "");
    run.add("Bemerkung", {1, 2}, "\r\n");  // A line end is no empty value.
    // One pass turns the pair \r\n into \n and leaves a lone \r alone. The result holds a new
    // \r\n, which is not converted again.
    run.add("Bemerkung", {1, 1}, "a\r\r\nb\r");

    EXPECT_THAT(run.findings(), IsEmpty());
    EXPECT_EQ(run.store().getValueAsGiven({"Bemerkung", {1, 2}, noUsb}), "\n");
    // The internal form has a decimal point whatever separator the input used, and the given form
    // keeps the comma.
    EXPECT_EQ(run.store().getValue({"Betrag", {1, 1}, noUsb}), "12.50");
    EXPECT_EQ(run.store().getValueAsGiven({"Betrag", {1, 1}, noUsb}), "12,50");
    EXPECT_EQ(run.store().getValueAsGiven({"Bemerkung", {1, 3}, noUsb}), "a\nb");
    EXPECT_EQ(run.store().getValueAsGiven({"Bemerkung", {1, 1}, noUsb}), "a\r\nb\r");
    // The empty value of Anlage is no fault, unlike that of Titel, and is stored as X.
    EXPECT_EQ(run.store().getValue({"Anlage", {1, 1}, noUsb}), "X");
}

TEST(FormalCheck, KeepsTheFirstValueOfAnInstance) {
    TestRun run;
    run.add("Titel", {1, 1}, "a").add("Titel", {1, 1}, "b");
    // Given with USB number 4 and read below under the internal number 1. The repeated value is
    // dropped without a finding.
    run.add("Umsatz", {1, 2, 1}, "1.00", 4).add("Umsatz", {1, 2, 1}, "2.00", 4);
    run.add("Rolle", {1, 2, 1}, "B").add("Rolle", {1, 2, 1}, "A");

    EXPECT_THAT(run.findings(), IsEmpty());
    EXPECT_EQ(run.store().getValue({"Titel", {1, 1}, noUsb}), "a");
    EXPECT_EQ(run.store().getValue({"Umsatz", {1, 2, 1}, 1}), "1.00");
    EXPECT_EQ(run.store().getValue({"Rolle", {1, 2, 1}, noUsb}), "B");
    const std::string groups[] = {"/Antrag/Partner"};
    // The dropped second Rolle must not leave its key behind either, or a walk over keys would
    // visit an A that no instance holds.
    EXPECT_THAT(run.store().collectKeyValues(groups, {noUsb}), ElementsAre("B"));
}

TEST(FormalCheck, LetsTheDisplayTextOfAnEnumerationPassTheCharacterSet) {
    // One range, given by its first and last character, which leaves out the umlaut used below.
    constexpr char32_t ascii[] = {0x20, 0x7E};
    const auto root = makeSampleDatenart();
    root->getMetaDataValidierung().setZeichensatz(ascii);
    TestRun run(root->getMetaDataValidierung());
    run.parameters.darstellung.setWert("KonvertiereEnumerationen", "j");
    // The display text is converted to rk before the character set is checked and therefore
    // passes. Titel has no such conversion, and its umlaut is reported.
    run.add("Religion", {1, 1, 1}, "römisch-katholisch").add("Titel", {1, 1}, "römisch");

    EXPECT_THAT(run.findingKeys(), ElementsAre("ZeichenNichtImZeichensatz"));
    EXPECT_EQ(run.store().getValue({"Religion", {1, 1, 1}, noUsb}), "rk");
}

TEST(FormalCheck, GivesEveryEnclosingGroupAValue) {
    TestRun run;
    // The explicit da arrives after Rate has already implied a value for the same group, and it
    // still wins over the implied X. The empty group value at {1, 1} raises no finding.
    run.add("Rate", {2, 3, 1, 2}, "1.00").add("/Kind/Betreuung", {2, 3}, "da").add("/Kind/Betreuung", {1, 1}, "");
    run.add("Umsatz", {1, 2, 1}, "1.00", 4);

    EXPECT_THAT(run.findings(), IsEmpty());
    EXPECT_EQ(run.store().getValue({"/Kind/Betreuung/Zahlung", {2, 3, 1}, noUsb}), "X");
    EXPECT_EQ(run.store().getValue({"/Kind/Betreuung", {2, 3}, noUsb}), "da");
    EXPECT_EQ(run.store().getValue({"/Kind", {2}, noUsb}), "X");
    // The empty value for /Kind/Betreuung[1,1] does not pass a value on to its enclosing group, as
    // the one of Rate does.
    EXPECT_FALSE(run.store().hasValue({"/Kind", {1}, noUsb}));
    EXPECT_TRUE(run.store().hasValue({"/Betrieb/Filiale", {1, 2}, 1}));
}

TEST(FormalCheck, KnowsNoGroupValuesWithoutQ47DV) {
    TestRun run(SampleVariant::OhneQ47DV);
    // In this variant a group is no field that can take a value: /Kind counts as an unknown name,
    // and Kosten implies nothing for the groups around it.
    run.add("Kosten", {1, 1, 1}, "1.00").add("/Kind", {2}, "da");

    EXPECT_THAT(run.findingKeys(), ElementsAre("feldUnbekannt"));
    EXPECT_FALSE(run.store().hasValue({"/Kind", {1}, noUsb}));
}

TEST(FeldWerteIteratorWrapper, RefusesToReadPastTheEnd) {
    const ListedDaten empty;
    RecordingLogger logger;
    // There is no element to return, so reading without asking for a next one first throws, and an
    // error line is logged before that.
    EXPECT_THROW(FeldWerteIteratorWrapper(&logger, empty.createIterator()).current(), std::runtime_error);
    EXPECT_THAT(logger.lines.back(), StartsWith("error: Es wird versucht das aktuelle Element"));
    // The logger may be null; the failure is then reported by the exception alone.
    EXPECT_THROW(FeldWerteIteratorWrapper(nullptr, empty.createIterator()).current(), std::runtime_error);
}

}  // namespace
}  // namespace varnekrules_54_0::test
