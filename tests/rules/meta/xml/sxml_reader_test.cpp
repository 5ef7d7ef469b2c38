/*
 * Runs SXMLReader with a table that maps the paths of elements and attributes to forms, contexts
 * and fields, and checks which field path and which indices each value gets. The helpers use a
 * sample data type with a shared table; tests of index conflicts pass small tables of their own.
 * Unknown names and index conflicts are entries in the error list, and the read goes on after
 * them, while malformed text and exceeded limits end it with a failure message. The last two tests
 * check the functions that shorten the paths of the table.
 */
#include "rules/meta/xml/sxml_reader.h"

#include <gmock/gmock.h>

#include "rules/meta/xml/qxml_reader.h"
#include "rules/meta/xml/sxml/schema_path.h"
#include "tests/support/sample_datenart.h"
#include "tests/support/sample_schema_abbildung.h"
#include "tests/support/xml_reading.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using enum AbbildungsArt;

const std::string parseFailure = "Fehler beim Parsen des S-XMLs: ";
const std::string indexFailure = "Fehler bei der Ermittlung der Indices: ";

Reading read(std::string_view xml, SchemaAbbildung table = sample::schemaAbbildung) {
    return {SXMLReader(sampleDatenart(), table), xml};
}

Reading readWithoutQ47DV(std::string_view xml) {
    return {SXMLReader(sampleDatenart(SampleVariant::OhneQ47DV), sample::schemaAbbildung), xml};
}

TEST(SXMLReader, GivesEachLevelOfAFieldItsIndex) {
    const Reading reading =
        read(R"(<Muster><Antrag>lost<Titel> </Titel><Bemerkung>a</Bemerkung><Name>ä</Name><Bemerkung/>
        <Partner xmlns="http://example.org/p" rolle="A"/>
        <p:Partner xmlns:p="http://example.org/p" rolle="B"><p:Lohn>1</p:Lohn></p:Partner></Antrag>
        <Betrieb><Filiale>2</Filiale><Filiale>3</Filiale></Betrieb><Betrieb><Filiale>4</Filiale></Betrieb></Muster>)");
    // The levels of a field come from the table: Name stands directly under Antrag but is stored
    // under /Antrag/Person. The two Partner elements share a namespace and so count as 1 and 2,
    // though only one is written with a prefix. The count of Filiale starts again at 1 in the
    // second Betrieb.
    EXPECT_THAT(
        reading.daten.lines,
        ElementsAre("/Antrag/Titel[1,1]= ", "/Antrag/Bemerkung[1,1]=a", "/Antrag/Person/Name[1,1,1]=ä",
                    "/Antrag/Bemerkung[1,2]=", "/Antrag/Partner/Rolle[1,1,1]=A", "/Antrag/Partner/Rolle[1,2,1]=B",
                    "/Antrag/Partner/Lohn[1,2,1]=1", "/Betrieb/Filiale/Umsatz[1,1,1]=2",
                    "/Betrieb/Filiale/Umsatz[1,2,1]=3", "/Betrieb/Filiale/Umsatz[2,1,1]=4"));
    EXPECT_THAT(reading.fehler, IsEmpty());
}

TEST(SXMLReader, AgreesWithTheQXMLReaderWhereElementsAreNamedLikeFields) {
    const char* xml =
        R"(<Muster><Kind><Name>a</Name></Kind><Kind><Betreuung><Kosten>1</Kosten></Betreuung><Name>b</Name>
        <Betreuung><Zahlung><Rate>2</Rate></Zahlung><Zahlung><Rate>3</Rate><Rate>4</Rate></Zahlung></Betreuung></Kind></Muster>)";
    const Lines values = read(xml).daten.lines;
    // The qXML reader is built with false so that Muster, which is no part of a field path here,
    // adds no step there either.
    ASSERT_EQ(values, Reading(QXMLReader(false), xml).daten.lines);
    // The 4 is in the second Rate of the second Zahlung of the second Betreuung of the second
    // Kind.
    EXPECT_EQ(values.at(5), "/Kind/Betreuung/Zahlung/Rate[2,2,2,2]=4");
}

TEST(SXMLReader, TellsTheInstancesOfASequenceGroupByTheOrderOfItsElements) {
    const Reading reading = read(
        "<Muster><Antrag><Nr>a</Nr><Betrag>b</Betrag><Betrag>c</Betrag><Nr>d</Nr><Betrag>e</Betrag>"
        "<Titel>t</Titel><Betrag>f</Betrag></Antrag><Antrag><Betrag>g</Betrag></Antrag></Muster>");
    // A new instance begins when an element cannot follow the one before it in the group: c
    // follows another Betrag and opens instance 2, and the Nr of d opens instance 3, which e
    // joins. Titel is not part of the group and ends the run, so f is counted from 1 again, as is
    // g in the second Antrag.
    EXPECT_THAT(reading.daten.lines,
                ElementsAre("/Antrag/Posten/PostenNr[1,1,1]=a", "/Antrag/Posten/PostenBetrag[1,1,1]=b",
                            "/Antrag/Posten/PostenBetrag[1,2,1]=c", "/Antrag/Posten/PostenNr[1,3,1]=d",
                            "/Antrag/Posten/PostenBetrag[1,3,1]=e", "/Antrag/Titel[1,1]=t",
                            "/Antrag/Posten/PostenBetrag[1,1,1]=f", "/Antrag/Posten/PostenBetrag[2,1,1]=g"));
}

TEST(SXMLReader, HandsOnTheVersionAndExtraDataWhereWanted) {
    const char* xml =
        "<Muster version='7.0'><Vermerk>first</Vermerk><Vermerk>second</Vermerk><Kind><Name>x</Name></Kind></Muster>";
    Reading reading = read(xml);
    EXPECT_THAT(reading.steering.calls, ElementsAre("version=7.0"));
    // Of the two Vermerk elements only the first is kept. It goes to the text values under its
    // path in the table and not to the fields, of which the log below names just one.
    EXPECT_THAT(reading.textwerte,
                ElementsAre(Pair("/{}:Muster/{}:@version", "7.0"), Pair("/{}:Muster/{}:Vermerk", "first")));
    // Unlike the qXML reader, this one logs the payload and the value of the field.
    EXPECT_THAT(reading.logger.lines,
                ElementsAre(std::string("debug: Nutzdaten: ") + xml,
                            "debug: Fuege Feld '/Kind/Name' mit Indices [ 1 1 ] und Wert 'x' hinzu."));

    const SXMLReader reader(sampleDatenart(), sample::schemaAbbildung);
    RecordingDaten daten;
    // Daten is the only receiver this reader needs: the values are the same without the others,
    // and without Daten the call is refused.
    reader.read(xml, XmlVersion::V1_0, {.Daten = &daten}, reading.logger, reading.fehler);
    EXPECT_EQ(daten.lines, reading.daten.lines);
    EXPECT_THROW(reader.read(xml, XmlVersion::V1_0, {}, reading.logger, reading.fehler), std::invalid_argument);
}

TEST(SXMLReader, ReportsWhatTheTableDoesNotKnowAndGoesOn) {
    const Reading reading = read(
        "<Muster xmlns:i='http://www.w3.org/2001/XMLSchema-instance' i:type='x'>"
        "<Neu><i:Kind>1</i:Kind></Neu><Kind><Name>x</Name></Kind></Muster>");
    // Neu is just as unknown to the table, but only the leaf inside it is reported. The paths in
    // these messages leave out the namespaces.
    EXPECT_THAT(reading.fehler,
                ElementsAre(Pair("attributImSchemaNichtDefiniert",
                                 "Das Attribut 'type' ist im XML-Schema nicht definiert (XPath=/Muster/@type)."),
                            Pair("elementImSchemaNichtDefiniert",
                                 "Das Element 'Kind' ist im XML-Schema nicht definiert (XPath=/Muster/Neu/Kind).")));
    EXPECT_EQ(reading.logger.lines.at(1), "error: " + std::string(reading.fehler.begin()->second));
    EXPECT_THAT(reading.daten.lines, ElementsAre("/Kind/Name[1,1]=x"));
}

TEST(SXMLReader, ReportsIndexConflictsAndStoresTheValueAllTheSame) {
    // The outer and the inner entry claim the same index of the field /F/K/W: in one case two
    // forms, in the other two contexts. The message names the inner one, G or /F/L, and the value
    // is still stored under [1,1,1].
    const struct {
        SchemaAbbildungEintrag outer;
        SchemaAbbildungEintrag inner;
        const char* code;
        const char* message;
    } cases[] = {
        {{0, "/{}:a", Vordruck, "F"},
         {1, "/{}:a/{}:b", Vordruck, "G"},
         "indexFuerVordruckBereitsGesetzt",
         "Der Index für den Vordruck G wurde fuer das Feld /F/K/W bereits gesetzt (/{}:a/{}:b/{}:c)."},
        {{0, "/{}:a", Kontext, "", "/F/K"},
         {1, "/{}:a/{}:b", Kontext, "", "/F/L"},
         "indexFuerKontextBereitsGesetzt",
         "Der Index fuer den Kontext /F/L wurde fuer das Feld /F/K/W bereits gesetzt (/{}:a/{}:b/{}:c)."},
    };
    for (const auto& c : cases) {
        const SchemaAbbildungEintrag table[] = {c.outer, c.inner, {2, "/{}:a/{}:b/{}:c", Feld, "", "", "/F/K/W"}};
        const Reading reading = read("<a><b><c>x</c></b></a>", table);
        EXPECT_THAT(reading.fehler, ElementsAre(Pair(c.code, indexFailure + c.message)));
        EXPECT_THAT(reading.daten.lines, ElementsAre("/F/K/W[1,1,1]=x"));
    }

    const SchemaAbbildungEintrag table[] = {{0, "/{}:a", Kontext, "", "/F/"}, {1, "/{}:a/{}:b", Feld, "", "", "/F/W"}};
    EXPECT_THAT(read("<a><b/></a>", table).fehler,
                ElementsAre(Pair("indexFuerFeldBereitsGesetzt",
                                 indexFailure + "Der Index fuer das  Feld /F/W wurde bereits gesetzt (/{}:a/{}:b).")));
}

TEST(SXMLReader, FailsForASequenceGroupDeeperThanItsFields) {
    // The context of the group has four steps and the field /F/W only two. Unlike the conflicts
    // above, this is not an entry in the error list but ends the read with the general message.
    const SchemaAbbildungEintrag table[] = {{0, "/{}:a/{}:[Sequenz]", Kontext, "", "/F/K/L/M", "", false, true},
                                            {1, "/{}:a/{}:[Sequenz]/{}:b", Feld, "", "", "/F/W"}};
    EXPECT_EQ(read("<a><b/></a>", table).failure, parseFailure + "Unexpected Exception\n");
}

TEST(SXMLReader, CountsOnlyFormsAndOneRepetitionWithoutQ47DV) {
    const Reading sound = readWithoutQ47DV(
        "<Muster><Kind/><Kind><Name>a</Name><Betreuung/><Betreuung><Kosten>b</Kosten></Betreuung></Kind></Muster>");
    // Here a field has two indices however deep it lies, one for the form and one for a single
    // repetition below it. Kosten is in the second Betreuung of the second Kind, hence [2,2],
    // where the full count would give [2,2,1].
    EXPECT_THAT(sound.daten.lines, ElementsAre("/Kind/Name[2,1]=a", "/Kind/Betreuung/Kosten[2,2]=b"));
    EXPECT_THAT(sound.fehler, IsEmpty());

    const Reading faulty = readWithoutQ47DV(
        "<Muster><Kind><Name/><Name>a</Name>"
        "<Betreuung><Zahlung/><Zahlung><Rate>b</Rate></Zahlung></Betreuung></Kind></Muster>");
    // The second Name does not count up, so both values are stored under [1,1] and the repetition
    // is reported. For Rate, both Betreuung and Zahlung claim the one index for repetitions, which
    // is the second error.
    EXPECT_THAT(faulty.daten.lines,
                ElementsAre("/Kind/Name[1,1]=", "/Kind/Name[1,1]=a", "/Kind/Betreuung/Zahlung/Rate[1,1]=b"));
    EXPECT_THAT(
        faulty.fehler,
        ElementsAre(
            Pair("elementWiederholungNichtErlaubt",
                 indexFailure +
                     "Das XML-Element '/Muster/Kind/Name' darf nicht mehrfach angegeben werden (Feld=/Kind/Name)."),
            Pair("indexFuerMZIBereitsGesetzt",
                 indexFailure + "Der Index fuer die MZI-Wiederholung wurde fuer das Feld /Kind/Betreuung/Zahlung/Rate "
                                "bereits gesetzt (/{}:Muster/{}:Kind/{}:Betreuung/{}:Zahlung/{}:Rate).")));
}

TEST(SXMLReader, FailsOnMalformedAndHostileText) {
    // An empty text is a parse failure like the others here, while the qXML reader rejects it with
    // an exception of its own.
    for (const char* xml : {"", "<Muster>", "<!DOCTYPE Muster [<!ENTITY e 'x'>]><Muster/>"}) {
        EXPECT_THAT(read(xml).failure, StartsWith(parseFailure)) << xml;
    }
    std::string deep;
    for (int i = 0; i < 100'000; ++i) {
        deep += "<a>";
    }
    // None of the elements is closed, so this message shows that the read stops at the depth limit
    // and does not get as far as the missing end tags.
    EXPECT_EQ(read(deep).failure, parseFailure + "Die Elemente sind tiefer als 256 Ebenen verschachtelt.");
}

TEST(SXMLReader, CountsNamespacesTowardsTheLengthOfAPath) {
    const std::string declaration = "xmlns:p='" + std::string(4096, 'u') + "'";
    // A long namespace that is merely declared costs nothing. It counts once the name of an
    // element or attribute uses it, as in the two texts below.
    EXPECT_EQ(read("<Muster " + declaration + "/>").failure, "");
    for (const std::string& xml : {"<p:a " + declaration + "/>", "<Muster p:a='' " + declaration + "/>"}) {
        EXPECT_EQ(read(xml).failure, parseFailure + "Der Pfad eines Elements ist laenger als 4096 Zeichen.");
    }
}

TEST(SXMLReader, NamesTheDataTypeInAFailureEvenWithoutAppVersion) {
    for (const std::string_view appVersion : {"20", ""}) {
        DatenartDefinition definition = sample::datenart;
        definition.appVersion = appVersion;
        const auto metadaten = makeSampleDatenart(definition);
        DatenImpl daten;
        LoggerImpl logger;
        XMLFehlerListe fehler;
        // A lone < is already malformed, so an empty table will do.
        EXPECT_THAT([&] { SXMLReader(*metadaten, {}).read("<", XmlVersion::V1_0, {.Daten = &daten}, logger, fehler); },
                    testing::Throws<XMLException>(AllOf(testing::Property(&XMLException::getAnwendung, "tavo"),
                                                        testing::Property(&XMLException::getAppVersion, appVersion),
                                                        testing::Property(&XMLException::getDatenart, "Muster"))));
    }
}

TEST(SchemaPath, DropsNamespacesWhateverTheyHold) {
    EXPECT_EQ(withoutNamespaces("/{urn:a/b}:A/{}:@art"), "/A/@art");
    // The namespace ends at the first }: it contains, so the rest of it, b}, stays in front of the
    // name.
    EXPECT_EQ(withoutNamespaces("/{a}:b}:A/{}:B"), "/b}:A/B");
}

TEST(SchemaPath, DropsOnlyTheStepsOfSequenceGroups) {
    // Only [Sequenz], with or without digits after the word, marks a group, so [SequenzA] remains.
    // The slash inside the namespace x/y does not split the step.
    EXPECT_EQ(withoutSequenceGroups("/{}:A/{x/y}:[Sequenz12]/{}:[Sequenz]/{}:[SequenzA]/{}:B"),
              "/{}:A/{}:[SequenzA]/{}:B");
}

}  // namespace
}  // namespace varnekrules_54_0::test
