/*
 * Runs SXMLWriter over a sample Datenart and schema table and checks the XML fragment it returns.
 * Each test hands Value entries and extra data to write(), which loads them into a DatenImpl and
 * builds a new writer per call; compact() then removes the layout so that an expectation fits in
 * one string. One test sends the output back through SXMLReader to show that nothing is lost or
 * invented on the way. The remaining tests pin the exception types and messages for input that the
 * writer turns down.
 */
#include "rules/meta/xml/sxml_writer.h"

#include <gmock/gmock.h>

#include "rules/base/identifiers/index_vector.h"
#include "rules/meta/xml/sxml_reader.h"
#include "tests/support/sample_datenart.h"
#include "tests/support/sample_schema_abbildung.h"
#include "tests/support/xml_reading.h"

namespace varnekrules_54_0::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using testing::UnorderedElementsAreArray;

// One field to write. The indices select instances from the outermost element inwards: {2, 3, 1}
// on /Kind/Betreuung/Kosten means the third Betreuung of the second Kind.
struct Value {
    std::string name;
    std::vector<int> indices;
    std::string text;
    // A number other than noUsb gives the field an Untersachbereich, which /Betrieb/Firma refuses
    // below.
    int usbNr = noUsb;
};

using Zusatzdaten = std::map<std::string, std::string>;

std::string write(const std::vector<Value>& values, const Zusatzdaten& zusatzdaten = {},
                  SampleVariant variant = SampleVariant::Standard, const XMLWriterModus& modus = {}) {
    DatenImpl daten;
    for (const Value& value : values) {
        daten.addWert(RtExternalIdentifier(value.name, value.indices, value.usbNr), value.text);
    }
    return SXMLWriter(sampleDatenart(variant), sample::schemaAbbildung)
        .write(daten, zusatzdaten, nullptr, modus, nullptr);
}

/// Without the serialiser's line breaks and indentation.
std::string compact(std::string_view xml) {
    std::string result;
    // Starts as true so that spaces at the very beginning are dropped as well.
    bool atLineStart = true;
    for (const char c : xml) {
        // The flag survives only a run of spaces directly after a line break, so spaces inside
        // text are kept. A value that itself contains a line break would lose it here, so such
        // values are compared through the reader instead.
        atLineStart = c == '\n' || (atLineStart && c == ' ');
        if (!atLineStart) {
            result += c;
        }
    }
    return result;
}

TEST(SXMLWriter, WritesInTheOrderOfTheTableAndFillsMissingInstances) {
    const std::string xml = write({{"/Betrieb/Filiale/Umsatz", {1, 2, 1}, "1"},
                                   {"/Kind/Betreuung/Kosten", {2, 3, 1}, "2"},
                                   {"/Kind/Betreuung/Kosten", {2, 1, 1}, "3"},
                                   {"/Kind/Name", {2, 1}, "<Jörg & Co>"}},
                                  {{"@version", "7.0"}});
    // Looks at the raw output because compact() would hide a missing line break or a wrong
    // indentation.
    EXPECT_THAT(xml, HasSubstr("\n  <Kind>"));
    // Kind precedes Betrieb although a Betrieb value was added first. Indices that start at 2
    // leave an empty element for each skipped instance: one Kind, the second Betreuung and the
    // first Filiale. Umsatz gets no element of its own; its text sits directly in Filiale.
    EXPECT_EQ(compact(xml),
              "<Muster version=\"7.0\"><Kind/><Kind><Name>&lt;Jörg &amp; Co&gt;</Name>"
              "<Betreuung><Kosten>3</Kosten></Betreuung><Betreuung/><Betreuung><Kosten>2</Kosten></Betreuung></Kind>"
              "<Betrieb><Filiale/><Filiale>1</Filiale></Betrieb></Muster>");
}

TEST(SXMLWriter, WritesWhatTheReaderReadsBack) {
    // These texts are easily damaged in transit: a lone space, a tab, quotes, a character beyond
    // 16 bits and a CR LF pair, which an XML parser turns into a plain LF unless the carriage
    // return is written as a character reference.
    const std::vector<Value> values = {
        {"/Antrag/Titel", {1, 1}, " "},
        {"/Antrag/Bemerkung", {1, 1}, " two\r\nlines \U0001F600"},
        {"/Antrag/Person/Name", {1, 1, 1}, "n"},
        {"/Antrag/Posten/PostenNr", {1, 1, 1}, "1"},
        {"/Antrag/Posten/PostenBetrag", {1, 1, 1}, "2"},
        {"/Antrag/Posten/PostenNr", {1, 2, 1}, "3"},
        {"/Antrag/Partner/Rolle", {1, 2, 1}, "\"B\"\t"},
        {"/Antrag/Partner/Lohn", {1, 2, 1}, "4"},
        {"/Kind/Betreuung/Zahlung/Rate", {2, 3, 2, 1}, "5"},
    };
    // The keys are spelled as the reader reports them, because the whole map is compared with
    // reading.textwerte afterwards. Other tests use short keys such as "@version".
    const Zusatzdaten zusatzdaten = {{"/{}:Muster/{}:@version", "1"}, {"/{}:Muster/{}:Vermerk", "v"}};
    Lines expected;
    for (const Value& value : values) {
        expected.push_back(describe(RtExternalIdentifier(value.name, value.indices, noUsb), value.text));
    }
    const Reading reading(SXMLReader(sampleDatenart(), sample::schemaAbbildung), write(values, zusatzdaten));
    // Order is ignored since the writer follows its table, not the input. The matcher still
    // demands an exact set, so the empty elements written for skipped instances must not come back
    // as values.
    EXPECT_THAT(reading.daten.lines, UnorderedElementsAreArray(expected));
    EXPECT_EQ(reading.textwerte, zusatzdaten);
    EXPECT_EQ(reading.errorCodes(), Lines{});
}

TEST(SXMLWriter, RepeatsOnlyFormsAndMziElementsWithoutQ47DV) {
    // In this variant {2, 2} is enough to reach the second Betreuung of the second Kind. The 3 in
    // {1, 3} leaves no trace: Name appears once, with no empty siblings before it.
    EXPECT_EQ(compact(write({{"/Kind/Betreuung/Kosten", {2, 2}, "1"}, {"/Kind/Name", {1, 3}, "n"}}, {},
                            SampleVariant::OhneQ47DV)),
              "<Muster><Kind><Name>n</Name></Kind>"
              "<Kind><Betreuung/><Betreuung><Kosten>1</Kosten></Betreuung></Kind></Muster>");
}

TEST(SXMLWriter, LeavesOutEmptyValuesAndTransientFields) {
    // An empty text is skipped without an exception even for /Unbekannt, and Notiz vanishes
    // although it has a text. With nothing left to write, the result is an empty string and not an
    // empty Muster element.
    EXPECT_EQ(
        compact(write({{"/Unbekannt", {1}, ""}, {"/Antrag/Titel", {1, 1}, ""}, {"/Antrag/Notiz", {1, 1}, "x", 3}})),
        "");
}

TEST(SXMLWriter, LetsExtraDataReplaceAValue) {
    // The short key "Titel" resolves to the same element as /Antrag/Titel, and the extra data wins
    // instead of producing a second Titel.
    EXPECT_EQ(compact(write({{"/Antrag/Titel", {1, 1}, "old"}}, {{"Titel", "new"}})),
              "<Muster><Antrag><Titel>new</Titel></Antrag></Muster>");
}

TEST(SXMLWriter, RefusesAnyButTheDefaultMode) {
    XMLWriterModus modus;
    modus.ErsetzeXMLSonderzeichen = false;
    // Captures modus by reference, so the change to Vorsatz further down takes effect in the
    // second call.
    const auto writeInMode = [&] { write({}, {}, SampleVariant::Standard, modus); };
    EXPECT_THAT(writeInMode, ThrowsMessage<std::invalid_argument>(
                                 "Uebergebener Wert fuer XMLWriterModus#ErsetzeXMLSonderzeichen muss true sein"));
    // ErsetzeXMLSonderzeichen is still false here, so the new message also shows that Vorsatz is
    // checked first.
    modus.Vorsatz = "<?xml?>";
    EXPECT_THAT(writeInMode,
                ThrowsMessage<std::invalid_argument>("Uebergebener XMLWriterModus#Vorsatz muss leer sein"));
}

TEST(SXMLWriter, RefusesWhatHasNoPlaceInTheSchema) {
    const std::string key = "Der als Zusatzdaten-Key angegebene Pseudo-XPath-Ausdruck ";
    // /Betrieb/Firma has no mapping in either of its rows, so the row with a number shows that the
    // Untersachbereich is checked before the mapping. "version" fails because the attribute is
    // only known as "@version", and "Name" fits both /Kind/Name and /Antrag/Person/Name.
    const struct {
        std::vector<Value> values;
        Zusatzdaten zusatzdaten;
        std::string message;
    } cases[] = {
        {{{"/Neu", {1}, "x"}}, {}, "Die Feldkennung '/Neu' ist nicht in den Metadaten modelliert."},
        {{{"/Betrieb/Firma", {1, 1}, "x", 1}},
         {},
         "Fuer das Feld '/Betrieb/Firma' darf kein Untersachbereich angegeben werden."},
        {{{"/Betrieb/Firma", {1, 1}, "x"}},
         {},
         "Fuer das Feld '/Betrieb/Firma' wurde keine Abbildung auf das XML-Schema modelliert."},
        {{}, {{"version", "x"}}, key + "'version' aus den Zusatzdaten ist laut XML-Schema nicht gueltig."},
        {{}, {{"Name", "x"}}, key + "'Name' ist nicht eindeutig."},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { write(c.values, c.zusatzdaten); }, ThrowsMessage<std::invalid_argument>(c.message));
    }
    // Two indices are too few for this path in the standard variant, although OhneQ47DV accepts
    // two. The exception type differs, which keeps this case out of the table above.
    EXPECT_THROW(write({{"/Kind/Betreuung/Kosten", {1, 1}, "x"}}), std::out_of_range);
}

TEST(SXMLWriter, FailsRatherThanLoseAPartOfAValue) {
    const auto fails = ThrowsMessage<std::runtime_error>("Unerwarteter Fehler beim Erstellen des XML-Fragments.");
    // A cut-off UTF-8 sequence, a single Latin-1 byte, a control character and an embedded NUL.
    // The last string needs its explicit length, since a plain literal would end at the NUL.
    for (const std::string& text : Lines{"Caf\xC3", "M\xFCller", "a\x01z", std::string("a\0z", 3)}) {
        // Each text is tried as element content and as an attribute, so both ways of writing must
        // fail as a whole.
        EXPECT_THAT([&] { write({{"/Antrag/Titel", {1, 1}, text}}); }, fails) << text;
        EXPECT_THAT([&] { write({}, {{"@version", text}}); }, fails) << text;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
