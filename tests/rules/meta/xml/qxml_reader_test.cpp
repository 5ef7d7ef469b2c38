/*
 * Runs QXMLReader on small payloads and compares what its receivers recorded: values with their
 * paths and indices, steering calls, aliases, error codes and log lines. A parse failure ends up
 * as a message in the failure member of a Reading, next to whatever arrived before it, so a test
 * can look at both. Tests that pass one reader to several Reading objects also show that a read
 * does not depend on the one before. Further tests probe the limits on depth, path length, names
 * and declared attributes from both sides, and call the debug output and the identifiers without a
 * reader.
 */
#include "rules/meta/xml/qxml_reader.h"

#include <limits>
#include <new>
#include <thread>

#include <gmock/gmock.h>

#include "rules/meta/xml/qxml/qxml_debug_output.h"
#include "rules/meta/xml/qxml/qxml_identifier_impl.h"
#include "tests/support/repeated.h"
#include "tests/support/xml_reading.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::StartsWith;
using testing::ThrowsMessage;

const std::string parseFailure = "Fehler beim Parsen des qXMLs: ";

// With true the model root is the first step of a path and has an index of its own; with false,
// <W><A>1</A></W> gives /A[1] instead of /W/A[1,1].
Reading read(std::string_view xml) {
    return {QXMLReader(true), xml};
}

TEST(QXMLReader, CountsSiblingsOfOneNameWithinTheirParent) {
    const Reading reading = read(R"(<Nutzdaten any="x"><n:W xmlns:n="urn:n" version="7" art="LStA">
        <G><A>1</A><B>2</B><n:A>3</n:A></G>
        <Nutzdaten><G><A>4</A></G></Nutzdaten>
        <G/></n:W></Nutzdaten>)");
    // A Nutzdaten element adds no step, so the G inside it is the second G of W and the empty G
    // after it the third. Prefixes do not matter either: n:A counts as the second A of its G, and
    // the B in between has a count of its own.
    EXPECT_THAT(reading.daten.lines,
                ElementsAre("/W/G/A[1,1,1]=1", "/W/G/B[1,1,1]=2", "/W/G/A[1,1,2]=3", "/W/G/A[1,2,1]=4", "/W/G[1,3]="));
    EXPECT_THAT(reading.steering.calls, ElementsAre("version=7", "art=LStA"));
    EXPECT_THAT(reading.fehler, IsEmpty());
    // A G within a G starts a new count. The value 2 lies in the first G of the second G of the
    // first G of W, hence [1,1,2,1], and the outer count then goes on to 2 for the value 4.
    EXPECT_THAT(read("<W version='1'><G><G>1</G><G><G>2</G></G><H>3</H></G><G>4</G></W>").daten.lines,
                ElementsAre("/W/G/G[1,1,1]=1", "/W/G/G/G[1,1,2,1]=2", "/W/G/H[1,1,1]=3", "/W/G[1,2]=4"));
}

TEST(QXMLReader, SpellsAStepInUtf8AndCountsItAmongItsSiblings) {
    const Reading reading = read(
        "<W version='1'><Ä>1</Ä><A>2</A><Ä>3</Ä><Straße>4</Straße><A😀>5</A😀>"
        "<Ä>6</Ä></W>");
    // Ä counts on to 3 across the other elements between, and A😀 starts at 1 although its name
    // begins like that of A.
    EXPECT_THAT(reading.daten.lines, ElementsAre("/W/Ä[1,1]=1", "/W/A[1,1]=2", "/W/Ä[1,2]=3", "/W/Straße[1,1]=4",
                                                 "/W/A😀[1,1]=5", "/W/Ä[1,3]=6"));
}

TEST(QXMLReader, TakesTheTextOfLeavesAsItStands) {
    const Reading reading = read(
        "<W version='1'>lost<A> 5 </A>lost<B>&lt;&#228;<!-- c --><![CDATA[&]]><?p?>€</B>"
        "<C>lost<Nutzdaten>x</Nutzdaten>y</C></W>");
    // A start tag discards the text gathered so far, even the tag of a Nutzdaten element, but the
    // end tag of Nutzdaten discards none: C loses "lost" and keeps x and y. References, comments,
    // CDATA sections and processing instructions do not break up the text of B, and the blanks
    // around 5 stay.
    EXPECT_THAT(reading.daten.lines, ElementsAre("/W/A[1,1]= 5 ", "/W/B[1,1]=<ä&€", "/W/C[1,1]=xy"));
}

TEST(QXMLReader, KeepsSurrogatePairsWholeInAVeryLongText) {
    // The parser hands over character data in pieces of 2^20 units; the "x" puts a pair across that border.
    const std::string text = "x" + repeated("\U0001F600", 600'000);
    const Reading reading = read("<W version='1'>" + text + "</W>");
    // EXPECT_TRUE keeps a mismatch readable; EXPECT_EQ would print both texts, each of some 2.4
    // million bytes.
    EXPECT_TRUE(reading.daten.lines == Lines{"/W[1]=" + text}) << reading.failure;
}

TEST(QXMLReader, ReportsMissingVersionsAndForeignAttributes) {
    // A missing version and an empty one both give versionNotSet, but only the empty one reaches
    // the receiver. A missing art falls back to the element name, while art='' is handed on empty.
    // Foreign attributes are reported once per element: the three of A and the one of C make two
    // reports. An Anhaenge with an empty version gets its own code alone, and its attributes a and
    // b go unreported.
    const struct {
        const char* xml;
        Lines calls;
        Lines codes;
    } cases[] = {
        {"<Nutzdaten/>", {}, {}},
        {"<W/>", {"art=W"}, {"versionNotSet"}},
        {"<W version='' art='' x='1' y='2'/>", {"version=", "art="}, {"versionNotSet", "invalidAttributesPresent"}},
        {"<W version='1' rabeId='r' verifikationsId='' xmlns:i='http://www.w3.org/2001/XMLSchema-instance' "
         "i:schemaLocation='urn:a /etc/passwd'/>",
         {"version=1", "art=W"},
         {}},
        {"<W version='1' xmlns:i='http://www.w3.org/2001/XMLSchema-instance'><A i:nil='true'/></W>",
         {"version=1", "art=W"},
         {"invalidAttributesPresent"}},
        {"<W version='1'><A a='' b='' c=''/><B alias='' referenzId='' xmlns='urn:b'/><C alias='' d=''/></W>",
         {"version=1", "art=W"},
         {"invalidAttributesPresent", "invalidAttributesPresent"}},
        {"<W version='1'><Anhaenge version='2'/></W>", {"version=1", "art=W", "anhaenge=2"}, {}},
        {"<W version='1'><Anhaenge version='' a='' b=''/></W>", {"version=1", "art=W"}, {"anhaengeVersionNotSet"}},
        {"<W version='1'><Anhaenge version='2' alias='a'/></W>", {"version=1", "art=W"}, {"invalidAttributesPresent"}},
    };
    const QXMLReader reader(true);
    for (const auto& c : cases) {
        const Reading reading(reader, c.xml);
        // Entries in the error list do not stop a read, so these cases must end without a failure.
        EXPECT_EQ(reading.failure, "") << c.xml;
        EXPECT_EQ(reading.steering.calls, c.calls) << c.xml;
        EXPECT_EQ(reading.errorCodes(), c.codes) << c.xml;
    }
    EXPECT_THAT(read("<W/>").fehler,
                ElementsAre(Pair("versionNotSet", "The version information for the model is not set.")));
}

TEST(QXMLReader, DoublesATopLevelAnhaengeStepAfterVersionOne) {
    const auto valuesOf = [](const std::string& version) {
        return read("<Nutzdaten><W version='1'><Anhaenge version='" + version + "'><X>a</X></Anhaenge></W>" +
                    "<Anhaenge version='" + version +
                    "'><X>b</X><X>c</X></Anhaenge><AnhaengeNeu>d</AnhaengeNeu></Nutzdaten>")
            .daten.lines;
    };
    EXPECT_THAT(valuesOf("1"),
                ElementsAre("/W/Anhaenge/X[1,1,1]=a", "/Anhaenge/X[1,1]=b", "/Anhaenge/X[1,2]=c", "/AnhaengeNeu[1]=d"));
    // Only the Anhaenge beside W gets the second step, with a further index 1 before that of X;
    // the one inside W has the same path for both versions. AnhaengeNeu merely begins with the
    // same letters and is not doubled.
    EXPECT_THAT(valuesOf("2"), ElementsAre("/W/Anhaenge/X[1,1,1]=a", "/Anhaenge/Anhaenge/X[1,1,1]=b",
                                           "/Anhaenge/Anhaenge/X[1,1,2]=c", "/AnhaengeNeu[1]=d"));
}

TEST(QXMLReader, HandsOnAliasesAndOnRequestRabeData) {
    const char* xml = R"(<W version="1" rabeId="r" verifikationsId="v">
        <G alias="group" referenzId="0"><A>1</A><A alias="ä" referenzId="7">2</A><A alias="" referenzId="">3</A></G>
        <G alias="group"><Anhaenge version="1"/></G></W>)";
    // The second true asks for rabeId, verifikationsId and referenzId; the plain reader at the end
    // of this test leaves them out of its calls.
    const Reading reading(QXMLReader(true, true), xml);
    // Only the second A yields an alias and a reference. Those on G, which has child elements, are
    // not handed on, and the empty ones of the third A are dropped.
    EXPECT_THAT(reading.aliase.lines, ElementsAre("/W/G/A[1,1,2]=ä"));
    EXPECT_THAT(reading.steering.calls,
                ElementsAre("version=1", "art=W", "rabeId=r", "verifikationsId=v", "/W/G/A[1,1,2]=7", "anhaenge=1"));
    EXPECT_THAT(read(xml).steering.calls, ElementsAre("version=1", "art=W", "anhaenge=1"));
}

TEST(QXMLReader, TreatsTheModelRootAsItsSettingsSay) {
    // In the second case W adds no step and its value, left without a path, is dropped. In the
    // fourth, the A inside W and the A after it become siblings and count to 2. In the fifth, the
    // first W is renamed to Neu, while the W beside it keeps its name. The two cases whose fifth
    // setting is true take art from the first setting, the others from the element. A root named
    // Anhaenge is doubled and not renamed.
    const struct {
        QXMLReader reader;
        const char* xml;
        const char* art;
        Lines values;
    } cases[] = {
        {QXMLReader(false), "<W><A>1</A><A>2</A></W>", "W", {"/A[1]=1", "/A[2]=2"}},
        {QXMLReader(false), "<W>1</W>", "W", {}},
        {{"Art", "", false, "Neu", false, false}, "<W><A>1</A></W>", "W", {"/A[1]=1"}},
        {{"Art", "x", false, "", true, false}, "<W><A>1</A></W><A>2</A>", "Art", {"/A[1]=1", "/A[2]=2"}},
        {{"Art", "", true, "Neu", true, false}, "<W><A>1</A></W><W>2</W>", "Art", {"/Neu/A[1,1]=1", "/W[1]=2"}},
        {{"", "", true, "Neu", false, false},
         "<Anhaenge version='2'>1</Anhaenge>",
         "Anhaenge",
         {"/Anhaenge/Anhaenge[1,1]=1"}},
    };
    for (const auto& c : cases) {
        const Reading reading(c.reader, c.xml);
        EXPECT_EQ(reading.steering.art, c.art) << c.xml;
        EXPECT_EQ(reading.daten.lines, c.values) << c.xml;
    }
}

TEST(QXMLReader, ReadsAPayloadByTheRulesOfTheVersionOfItsDocument) {
    // In XML 1.1, NEL, LINE SEPARATOR and CR NEL end a line, which the parser hands over as LF, and separate the names
    // and attributes of a tag; in XML 1.0, NEL and LINE SEPARATOR are characters like any other.
    const std::string tag =
        "<W\xC2\x85version='1'\xE2\x80\xA8"
        "art='A'\r\xC2\x85><A\xC2\x85>1</A\xE2\x80\xA8></W\r\xC2\x85>";
    // The literals break off after each escape, as the b, c or d that follows would otherwise be
    // read as one more hex digit.
    const std::string values =
        "<W version='1'><A>a\xC2\x85"
        "b\xE2\x80\xA8"
        "c\r\xC2\x85"
        "d</A></W>";
    // In XML 1.1, CR NEL is a single line end and gives one LF. In XML 1.0 the CR alone becomes LF
    // and the NEL stays behind it, hence the c followed by \n\xC2\x85. The tag is malformed in XML
    // 1.0, since NEL and LINE SEPARATOR do not separate attributes there, and is the one case that
    // fails.
    const struct {
        XmlVersion version;
        std::string xml;
        Lines values;
        std::string art;
        bool fails;
    } cases[] = {
        {XmlVersion::V1_1, tag, {"/W/A[1,1]=1"}, "A", false},
        {XmlVersion::V1_1, values, {"/W/A[1,1]=a\nb\nc\nd"}, "W", false},
        // An attribute's line end becomes a space, as LF does.
        {XmlVersion::V1_1, "<W version='1' art='x\xC2\x85y\xE2\x80\xA8z'/>", {"/W[1]="}, "x y z", false},
        {XmlVersion::V1_0, tag, {}, "", true},
        {XmlVersion::V1_0,
         values,
         {"/W/A[1,1]=a\xC2\x85"
          "b\xE2\x80\xA8"
          "c\n\xC2\x85"
          "d"},
         "W",
         false},
        {XmlVersion::V1_0, "<W version='1' art='x\xC2\x85y'/>", {"/W[1]="}, "x\xC2\x85y", false},
    };
    // One reader for all, so that each read meets a parser that has read the one before.
    const QXMLReader reader(true);
    for (const auto& c : cases) {
        const Reading reading(reader, c.xml, c.version);
        EXPECT_EQ(reading.failure.empty(), !c.fails) << c.xml << ": " << reading.failure;
        EXPECT_EQ(reading.daten.lines, c.values) << c.xml;
        EXPECT_EQ(reading.steering.art, c.art) << c.xml;
    }
}

TEST(QXMLReader, FailsOnMalformedTextAndKeepsWhatCameBefore) {
    const QXMLReader reader(true);
    const Reading reading(reader, "<W version='1'><A>1</A></W><W/>");
    // This has to be an ASSERT: the substr below throws when the message is shorter than the
    // prefix.
    ASSERT_THAT(reading.failure, StartsWith(parseFailure));
    // The log line carries the failure message without its prefix.
    EXPECT_EQ(reading.logger.lines.back(), "error: " + reading.failure.substr(parseFailure.size()));
    EXPECT_THAT(reading.daten.lines, ElementsAre("/W/A[1,1]=1"));

    for (const char* xml : {"<W><A>", "<W>\xFF</W>", "<p:W/>", "<W a='' a=''/>", "<W>&nbsp;</W>",
                            "<?xml version='1.0' encoding='no'?><W/>"}) {
        EXPECT_THAT(Reading(reader, xml).failure, StartsWith(parseFailure)) << xml;
    }
    // An empty payload is treated differently from the malformed ones above: its exception leaves
    // the constructor of Reading, with a message that lacks the prefix.
    EXPECT_THAT([&] { Reading(reader, ""); },
                ThrowsMessage<std::runtime_error>("Die uebergebenen Nutzdaten duerfen nicht leer sein"));
}

TEST(QXMLReader, TurnsTheExceptionOfAReceiverIntoAParseFailure) {
    struct FullDaten : DatenImpl {
        void addWert(const IIdentifier&, std::string) override { throw std::length_error("full"); }
    } daten;
    RecordingSteering steering;
    LoggerImpl logger;
    XMLFehlerListe fehler;
    const QXMLReader reader(true);
    // The caller gets a general text; the receiver's own message, "full", does not appear in it.
    EXPECT_THAT(
        [&] {
            // Even <W/> yields a value, /W[1] with an empty text, so addWert is reached and
            // throws.
            reader.read("<W/>", XmlVersion::V1_0, {&steering, &daten}, logger, fehler);
        },
        ThrowsMessage<XMLException>(parseFailure + "Unexpected Exception\n"));
    // This reader needs both receivers. A null one is refused with std::invalid_argument and not
    // turned into a parse failure.
    EXPECT_THROW(reader.read("<W/>", XmlVersion::V1_0, {&steering, nullptr}, logger, fehler), std::invalid_argument);
    EXPECT_THROW(reader.read("<W/>", XmlVersion::V1_0, {nullptr, &daten}, logger, fehler), std::invalid_argument);
}

TEST(QXMLReader, LetsALackOfMemoryLeave) {
    struct StarvedDaten : DatenImpl {
        void addWert(const IIdentifier&, std::string) override { throw std::bad_alloc(); }
    } daten;
    RecordingSteering steering;
    LoggerImpl logger;
    XMLFehlerListe fehler;
    const QXMLReader reader(true);
    // A lack of memory says nothing about the payload, so std::bad_alloc must come out as it is
    // and not as an XMLException like the exceptions of other kinds.
    EXPECT_THROW(reader.read("<W/>", XmlVersion::V1_0, {&steering, &daten}, logger, fehler), std::bad_alloc);
}

TEST(QXMLReader, RefusesEntityDeclarationsAndLoadsNothing) {
    // The list covers internal, external, parameter and unparsed entities, and the redeclaration
    // of lt, which XML itself permits. The payload refers to none of them: the declaration alone
    // is refused.
    for (const std::string declaration : {"<!ENTITY e 'x'>", "<!ENTITY e SYSTEM 'README.md'>", "<!ENTITY % e 'x'>",
                                          "<!ENTITY lt '&#38;#60;'>", "<!ENTITY e SYSTEM 'x' NDATA n>"}) {
        EXPECT_EQ(read("<!DOCTYPE W [" + declaration + "]><W/>").failure,
                  parseFailure + "Entity-Deklarationen sind nicht erlaubt.")
            << declaration;
    }
    // As a DTD this file would be a fatal error.
    EXPECT_THAT(read("<!DOCTYPE W SYSTEM 'README.md'><W>1</W>").daten.lines, ElementsAre("/W[1]=1"));
}

TEST(QXMLReader, BoundsTheAttributesThatADocumentTypeDeclares) {
    const QXMLReader reader(true);
    // Declares count attributes a0, a1 and so on for the element A, each with a default value of
    // defaultLength characters.
    const auto failureOf = [&](int count, int defaultLength) {
        std::string declarations;
        for (int i = 0; i < count; ++i) {
            declarations += " a" + std::to_string(i) + " CDATA '" + repeated("x", defaultLength) + "'";
        }
        return Reading(reader, "<!DOCTYPE W [<!ATTLIST A" + declarations + ">]><W><A/></W>").failure;
    };
    const std::string refusal = parseFailure + "Der Dokumenttyp deklariert zu viele oder zu lange Attribute.";
    // Both limits are tried on either side: 64 attributes pass and 65 do not, and a default of 254
    // characters for a0 passes while one of 255 does not.
    EXPECT_EQ(failureOf(64, 1), "");
    EXPECT_EQ(failureOf(1, 254), "");
    EXPECT_EQ(failureOf(65, 1), refusal);
    EXPECT_EQ(failureOf(1, 255), refusal);
}

TEST(QXMLReader, RefusesMoreThan256Levels) {
    const auto nested = [](int depth) { return read(repeated("<a>", depth) + repeated("</a>", depth)); };
    // The bracket straight after the 256th /a shows that the path has exactly that many steps; the
    // indices after the first are not compared.
    EXPECT_THAT(nested(256).daten.lines, ElementsAre(StartsWith(repeated("/a", 256) + "[1,")));
    EXPECT_EQ(nested(257).failure, parseFailure + "Die Elemente sind tiefer als 256 Ebenen verschachtelt.");
}

TEST(QXMLReader, RefusesAPathOfMoreThan4096Characters) {
    const std::string root = repeated("W", 4093);
    const auto within = [&](const std::string& children) {
        return read("<" + root + ">" + children + "</" + root + ">");
    };
    // The root takes 4,094 characters with its slash, so /a brings the path to exactly 4,096 and
    // /ab to 4,097. The second child b passes only if the length of a is given back when a closes.
    EXPECT_EQ(within("<a/><b/>").daten.lines.size(), 2U);
    EXPECT_EQ(within("<ab/>").failure, parseFailure + "Der Pfad eines Elements ist laenger als 4096 Zeichen.");
}

TEST(QXMLReader, RefusesMoreThan10000DistinctElementNamesInOneRead) {
    const QXMLReader reader(true);
    const auto withNames = [&](int names, const std::string& name = "u") {
        std::string xml = "<W>";
        // W uses up one of the names, so the loop starts at 1 and adds names - 1 others: 10,000
        // names give 9,999 leaves.
        for (int n = 1; n < names; ++n) {
            xml += "<" + name + std::to_string(n) + "/>";
        }
        return Reading(reader, xml + "</W>");
    };
    // Each read may name as many again.
    for (const std::string name : {"u", "v"}) {
        const Reading reading = withNames(10'000, name);
        EXPECT_EQ(reading.failure, "");
        EXPECT_EQ(reading.daten.lines.size(), 9'999U);
    }
    EXPECT_EQ(withNames(10'001).failure,
              parseFailure + "Die Nutzdaten enthalten mehr als 10000 verschiedene Elementnamen.");
    // Only distinct names count: 20,000 elements named a, together with W, use two.
    EXPECT_EQ(read("<W>" + repeated("<a/>", 20'000) + "</W>").daten.lines.size(), 20'000U);
}

TEST(QXMLReader, RefusesDistinctPathsThatTogetherFarOutgrowThePayload) {
    // Puts the children inside W and 14 nested elements with names of 250 characters, from a to n.
    // Each path thus starts with 2 + 14 * 251 = 3,516 characters, though the payload spells the
    // long names only once in start tags and once in end tags.
    const auto below = [](const std::string& children) {
        std::string xml = "<W>";
        for (char name = 'a'; name < 'a' + 14; ++name) {
            xml += "<" + std::string(250, name) + ">";
        }
        xml += children;
        for (char name = 'a' + 13; name >= 'a'; --name) {
            xml += "</" + std::string(250, name) + ">";
        }
        return read(xml + "</W>");
    };
    const auto distinct = [](int leaves) {
        std::string elements;
        for (int leaf = 0; leaf < leaves; ++leaf) {
            elements += "<u" + std::to_string(leaf) + "/>";
        }
        return elements;
    };
    const std::string tooMany = parseFailure +
                                "Die verschiedenen Pfade der Elemente sind zu viele oder zu lang fuer die "
                                "Groesse der Nutzdaten.";
    // 2,000 and 2,500 paths of some 3,500 characters each, in payloads of some 30,000 bytes.
    EXPECT_EQ(below(distinct(2'000)).daten.lines.size(), 2'000U);
    // Some 7.0 million characters of paths pass and some 8.8 million do not. The 2,500 leaf names
    // stay below the limit of 10,000 names, so it is the paths that are refused.
    EXPECT_EQ(below(distinct(2'500)).failure, tooMany);
    // 30,000 and 40,000 paths of a dozen characters, each of which costs far more than its text.
    const auto groups = [&distinct](int count) {
        // Every group repeats the same 1,000 leaf names, so 40 groups have 40,000 distinct paths
        // but only 1,041 names, and the limit on names does not interfere.
        std::string xml = "<W>";
        for (int group = 0; group < count; ++group) {
            xml += "<g" + std::to_string(group) + ">" + distinct(1'000) + "</g" + std::to_string(group) + ">";
        }
        return read(xml + "</W>");
    };
    EXPECT_EQ(groups(30).daten.lines.size(), 30'000U);
    EXPECT_EQ(groups(40).failure, tooMany);
    // One path for all the leaves.
    EXPECT_EQ(below(repeated("<u/>", 20'000)).daten.lines.size(), 20'000U);
    // The paths of a leaf at each of 248 levels, 266,000 characters together, in a payload of 5,000 bytes.
    std::string levels;
    // W, the 248 levels and the leaf make 250 levels, which stays within the 256 allowed. Each
    // level holds its leaf before the next level opens.
    for (int level = 0; level < 248; ++level) {
        levels += "<e" + std::to_string(level) + "><l>1</l>";
    }
    for (int level = 247; level >= 0; --level) {
        levels += "</e" + std::to_string(level) + ">";
    }
    EXPECT_EQ(read("<W>" + levels + "</W>").daten.lines.size(), 248U);
}

TEST(QXMLReader, CarriesNothingFromOneReadToTheNext) {
    const QXMLReader reader(true);
    // Each earlier text could leave something behind: a declared default for A, another encoding
    // together with an alias, or elements still open when parsing broke off.
    for (const char* earlier : {"<!DOCTYPE W [<!ATTLIST A extra CDATA 'x'>]><W version='1'><A/></W>",
                                "<?xml version='1.0' encoding='ISO-8859-1'?><W><A alias='a' b=''/></W>", "<W><A>"}) {
        const Reading ignored(reader, earlier);
        // The ä takes two bytes in UTF-8, so an encoding left over from the ISO-8859-1 text would
        // show as two characters.
        const Reading reading(reader, "<W version='1'><A>ä</A></W>");
        EXPECT_THAT(reading.daten.lines, ElementsAre("/W/A[1,1]=ä")) << earlier;
        EXPECT_THAT(reading.aliase.lines, IsEmpty()) << earlier;
        EXPECT_THAT(reading.fehler, IsEmpty()) << earlier;
    }
    // The order of these four matters. A reference to character 1 is allowed in XML 1.1 but not in
    // 1.0, and a prefix is valid only where it is declared, so the second and fourth reads would
    // succeed if the version or the declaration of p outlived a read.
    EXPECT_EQ(Reading(reader, "<?xml version='1.1'?><p:W xmlns:p='urn:p'>&#1;</p:W>").failure, "");
    EXPECT_NE(Reading(reader, "<W>&#1;</W>").failure, "");
    EXPECT_EQ(Reading(reader, "<p:W xmlns:p='urn:p'/>").failure, "");
    EXPECT_NE(Reading(reader, "<p:W/>").failure, "");
}

TEST(QXMLReader, ServesSeveralThreadsAtOnce) {
    const QXMLReader reader(true);
    // Must be declared after the reader: the jthreads join when the vector is destroyed, which
    // then happens while the reader they refer to still exists. The value is captured by copy
    // because the loop variable ends with each pass.
    std::vector<std::jthread> threads;
    for (const std::string value : {"a", "b", "c", "d"}) {
        threads.emplace_back([&reader, value] {
            for (int i = 0; i < 50; ++i) {
                EXPECT_THAT(Reading(reader, "<W>" + value + "</W>").daten.lines, ElementsAre("/W[1]=" + value));
            }
        });
    }
}

TEST(QXMLReader, LogsFieldNamesButNoValues) {
    // The word "secret" must show in neither line: the first gives the path and indices of the
    // field, the second its name. Version and art do appear, as X_7 and X-7.
    EXPECT_THAT(read("<W version='7' art='X'><G><F>secret</F></G></W>").logger.lines,
                ElementsAre("debug: Fuege Element '/W/G/F' mit Indices [1,1,1] und Wert hinzu.",
                            "debug: Ergebnis des qXML-Readers (X_7): <Testfall aktiv=\"ja\" nr=\"0\" "
                            "beschreibung=\"Datenartversion laut qXML-Reader: X-7\" methodName=\"checkAll\"><Daten>"
                            "<Feld name=\"/[]/W[1]/G[1]/F[1]\"/></Daten><Ergebnis></Ergebnis></Testfall>"));
}

TEST(QXMLReader, LogsNothingAtALevelThatIsOff) {
    RecordingSteering steering;
    DatenImpl daten;
    RecordingLogger logger;
    logger.enabled = false;
    XMLFehlerListe fehler;
    QXMLReader(true).read("<W>1</W>", XmlVersion::V1_0, {&steering, &daten}, logger, fehler);
    // With the logger off, a failure still reaches the caller as an exception; only its log line
    // is left out.
    EXPECT_THROW(QXMLReader(true).read("<W>", XmlVersion::V1_0, {&steering, &daten}, logger, fehler), XMLException);
    EXPECT_THAT(logger.lines, IsEmpty());
}

TEST(QXMLDebugOutput, NamesFieldsWhoseIndicesDoNotMatchTheirSteps) {
    // When indices are short, the last of several goes to the last step and the gap stays empty: 2
    // and 3 on /A/B/C/D give A[2], B[], C[] and D[3]. A single index stays with the first step. An
    // index too many gets a step without a name, /[3]. The number after the indices heads the
    // name, with 5 shown as [5] and -2 as [].
    const struct {
        RtExternalIdentifier identifier;
        const char* name;
    } cases[] = {
        {{"/A/B/C/D", {2, 3}, 5}, "\"/[5]/A[2]/B[]/C[]/D[3]\""},
        {{"/A/B", {2}, -2}, "\"/[]/A[2]/B[]\""},
        {{"/A", {2, 3}, -2}, "\"/[]/A[2]/[3]\""},
    };
    for (const auto& c : cases) {
        DatenImpl daten;
        daten.addWert(c.identifier, "x");
        EXPECT_THAT(qxmlDebugOutput(RecordingSteering(), daten), HasSubstr(c.name));
    }
}

TEST(QXMLDebugOutput, NamesNoMoreFieldsOnceTheyFillTheRoomAndSaysHowManyItLeftOut) {
    DatenImpl daten;
    for (const char* path : {"/A", "/B", "/C"}) {
        daten.addWert(RtExternalIdentifier(path, {1}, -2), "x");
    }
    // Each field takes 23 characters, such as <Feld name="/[]/A[1]"/>.
    const struct {
        // A field is written whole as long as the fields before it take less than the room. At 47
        // the first two take 46, so the third still follows; at 46 it is left out and counted in
        // the remark. With a room of 0 not even the first is written.
        std::size_t room;
        const char* fields;
    } cases[] = {
        {69, R"(<Feld name="/[]/A[1]"/><Feld name="/[]/B[1]"/><Feld name="/[]/C[1]"/>)"},
        {47, R"(<Feld name="/[]/A[1]"/><Feld name="/[]/B[1]"/><Feld name="/[]/C[1]"/>)"},
        {46, R"(<Feld name="/[]/A[1]"/><Feld name="/[]/B[1]"/><!-- Weitere 1 Feld ist nicht aufgefuehrt. -->)"},
        {1, R"(<Feld name="/[]/A[1]"/><!-- Weitere 2 Felder sind nicht aufgefuehrt. -->)"},
        {0, R"(<!-- Weitere 3 Felder sind nicht aufgefuehrt. -->)"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(qxmlDebugOutput(RecordingSteering(), daten, c.room),
                    HasSubstr(std::string("<Daten>") + c.fields + "</Daten>"))
            << c.room;
    }
}

TEST(QXMLReader, KeepsTheDebugOutputInProportionToAPayloadOfCountlessFieldsOnALongPath) {
    const std::string longName(250, 'a');
    std::string xml = "<W version='7' art='X'>";
    for (int level = 0; level < 14; ++level) {
        xml += "<" + longName + ">";
    }
    xml += repeated("<b>1</b>", 2000);
    for (int level = 0; level < 14; ++level) {
        xml += "</" + longName + ">";
    }
    xml += "</W>";
    const std::vector<std::string> lines = read(xml).logger.lines;
    ASSERT_FALSE(lines.empty());
    // Listed in full, 2,000 fields with names of over 3,500 characters each would take some 7
    // million bytes. The bound grows with the payload and leaves 4,096 for a last field that runs
    // past the room and for the text around the list.
    EXPECT_LT(lines.back().size(), 65'536 + xml.size() + 4096);
    EXPECT_THAT(lines.back(), HasSubstr(" Felder sind nicht aufgefuehrt. --></Daten>"));
}

// A request of countless values is traced with a text of about its size, which must not take several times that.
TEST(QXMLDebugOutput, TakesNoMoreRoomThanItsText) {
    for (const int fields : {1, 100, 20'000}) {
        DatenImpl daten;
        for (int n = 1; n <= fields; ++n) {
            daten.addWert(RtExternalIdentifier("/A/B", {1, n}, -2), "x");
        }
        // The room of 1,000 cuts the list short for 100 and 20,000 fields, while the largest value
        // lets all be written, so the capacity is checked with and without the closing remark.
        for (const std::size_t room : {std::size_t{1'000}, std::numeric_limits<std::size_t>::max()}) {
            const std::string text = qxmlDebugOutput(RecordingSteering(), daten, room);
            EXPECT_EQ(text.capacity(), text.size()) << fields << " fields, room " << room;
        }
    }
}

TEST(QXMLDebugOutput, TellsOfAnExceptionInsteadOfPassingItOn) {
    struct ClosedDaten : DatenImpl {
        std::unique_ptr<IDatenIterator> createIterator() const override { throw std::logic_error("closed"); }
    };
    // The (_) stands for art and version, both empty as the steering has received nothing; with X
    // and 7 it would read (X_7).
    EXPECT_EQ(qxmlDebugOutput(RecordingSteering(), ClosedDaten()),
              "Ergebnis des qXML-Readers (_): Beim Erstellen der Debug-Ausgabe fliegt folgende Exception: closed");
}

TEST(QXMLIdentifier, OrdersByPathThenIndicesWithTheShorterFirst) {
    const QXMLIdentifierImpl ascending[] = {{"/A", {1}}, {"/A", {1, 1}}, {"/A", {1, 2}}, {"/A", {2}}, {"/B", {1}}};
    for (const auto& left : ascending) {
        for (const auto& right : ascending) {
            // The array is sorted and has no duplicates, so the order of two addresses in it gives
            // the expected result of <, including false for an element compared with itself.
            EXPECT_EQ(left < right, &left < &right);
            // The right side is a copy made through clone(), so equality has to come from path and
            // indices and not from the identity of the object.
            EXPECT_EQ(left == QXMLIdentifierImpl(*right.clone()), &left == &right);
        }
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
