/*
 * Runs whole documents through the reader and checks the values cut out, the status and the error
 * message. A query built from paths goes in together with the read options, and an XmlResultSet
 * comes out, whose values are addressed by the path of a query or by a Key, its position among its
 * siblings. Faults of the document are reported in the set, while readXmlString throws them. With
 * a context, a later read goes on where an earlier one stopped, so the order of such reads
 * matters.
 */
#include "util/xml/xml_reader.h"

#include <type_traits>

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/support/namespace_declarations.h"
#include "tests/support/repeated.h"

namespace tavo::util::xml {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using Key = XmlResultSet::Key;

constexpr XmlReadOptions expectUtf8{.expectedEncoding = "UTF-8"};

// Options that a case passes replace the default as a whole: one that gives only a context also
// drops the expected encoding.
XmlResultSet read(std::string_view xml, std::string_view path, const XmlReadOptions& options = expectUtf8) {
    return readXmlResultSet(xml, XmlQuery::rootOf(path), options);
}

/// A document whose type gives every "a" `count` namespace declarations as defaults, with one "a" in another.
std::string withDefaultNamespaces(int count) {
    std::string xml = "<!DOCTYPE a [<!ATTLIST a";
    for (int i = 0; i < count; ++i) {
        xml += " xmlns:q" + std::to_string(i) + " CDATA 'u'";
    }
    // The outer "a" encloses both others, so each of these lies in the scope of 2 * count
    // declarations. The "<a/>" has ended before "b" begins and adds nothing to the last one.
    return xml + ">]><a><a/><b><a/></b></a>";
}

/// A document whose type declares `count` attributes with this default.
std::string withDeclaredAttributes(int count, const std::string& defaultValue) {
    return "<!DOCTYPE a [" + attributeList("a", count, defaultValue) + "]><a/>";
}

TEST(XmlReader, CutsOutWhatAPathMatches) {
    // Values come in the order in which their elements end: for "/a//c" the inner "2" stands
    // before the "<c>2</c>" around it. A position such as "[2]" counts anew within each parent.
    // Names match by their local part, and "a//" takes attributes as well as elements. A default
    // from the document type gives no value, since it does not stand in the tag.
    const struct {
        const char *xml, *path;
        std::vector<std::string_view> values;
    } cases[] = {
        {"<a><b>1</b><c/><b>2</b><b/></a>", "/a/b", {"1", "2", ""}},
        {"<a><b>1</b><c/><b>2</b></a>", "/a/b[2]", {"2"}},
        {"<a><x><b>1</b><b>2</b></x><x><b>3</b><b>4</b></x></a>", "/a/x/b[2]", {"2", "4"}},
        {"<a><c>1</c><x><c><c>2</c></c></x></a>", "/a//c", {"1", "2", "<c>2</c>"}},
        {"<a x='1'><b>2</b></a>", "a//", {"1", "2"}},
        {"<a>\r\n<b>&amp;</b><!--c--><![CDATA[<]]> </a >", "/a", {"\r\n<b>&amp;</b><!--c--><![CDATA[<]]> "}},
        {"<a xmlns='u'\tx = \"'>\"\nid='\"7'/>", "/a/@id", {"\"7"}},
        {"<p:größe xmlns:p='u' p:ä='1'/>", "/größe/@ä", {"1"}},
        {"<!DOCTYPE a [<!ATTLIST a id CDATA 'default'>]><a x='1'><b id='2'/></a>", "/a/@id", {}},
        // Texts whose lines and columns the parser counts in its own way.
        {"<?xml\n version='1.0'?>\n<a><b>1</b></a>", "/a/b", {"1"}},
        {"<a x='\u0085\u2028'><b>1</b></a>", "/a/b", {"1"}},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.xml, c.path);
        EXPECT_EQ(result.getErrorMessage(), "") << c.xml;
        EXPECT_EQ(result.getRawValues(Key(0)), c.values) << c.xml;
    }
    // A position that is no number leaves as an exception instead of an error in the result set,
    // because the query is at fault and not the document.
    EXPECT_THROW(read("<a/>", "a[x]"), boost::bad_lexical_cast);
}

TEST(XmlReader, SlicesExactlyThroughoutALargeDocument) {
    for (const char* prolog :
         {"", "\uFEFF", "<?xml version='1.0' encoding='UTF-8'?>\r\n<!--ä-->\r\n", "\uFEFF<?xml version='1.0'?>\r\n"}) {
        std::string xml = std::string(prolog) + "<r>";
        std::vector<std::string> contents;
        std::vector<std::size_t> starts;
        for (int i = 0; i < 700; ++i) {
            // One repetition has 12 bytes, with characters of two, three and four bytes and a line
            // end. Byte offsets, columns and lines therefore drift apart, and a slip in converting
            // one to the other shows in the values that follow. Where i % 23 is 0 the content is
            // empty.
            contents.push_back(repeated("ä€😀\r\nx", i % 23));
            starts.push_back(xml.size());
            xml += "<v a='" + contents.back() + "'>" + contents.back() + "</v>" + repeated("\r\n", i % 3);
        }
        xml += "</r>";
        XmlQuery query = XmlQuery::rootOf("/r/v");
        // The second query under the same root, so its values are found at Key(1).
        query.addChild(XmlQuery("/r/v/@a"));

        // The slices must be the same with and without the check of the encoding.
        for (const XmlReadOptions& options : {expectUtf8, XmlReadOptions{}}) {
            const XmlResultSet result = readXmlResultSet(xml, query, options);
            ASSERT_THAT(result.getRawValues(Key(0)), testing::ElementsAreArray(contents)) << prolog;
            ASSERT_THAT(result.getRawValues(Key(1)), testing::ElementsAreArray(contents)) << prolog;
            for (std::size_t i = 0; i < starts.size(); ++i) {
                const std::string_view element = result.getRawElement(Key(0), i).value_or("");
                // The raw element is a view into the caller's text and not a copy, so the
                // difference of the pointers is its byte offset. The text must outlive such views.
                ASSERT_EQ(element.data() - xml.data(), starts[i]) << prolog;
                // The element holds its content twice, in the attribute and as text. The other 12
                // bytes are "<v a='" with 6, "'>" with 2 and "</v>" with 4.
                ASSERT_EQ(element.size(), 2 * contents[i].size() + 12) << prolog;
            }
        }
    }
}

TEST(XmlReader, KeepsChildResultsAlignedWithTheirOccurrences) {
    XmlQuery header("h");
    header.addChild(XmlQuery("@v"));
    // The 2 limits the number of values: of the three "t" in the first block only "a" and "b" are
    // kept.
    header.addChild(XmlQuery("/t", 2));
    XmlQuery block("/r/b");
    block.addChild(header);
    block.addChild(XmlQuery("n"));

    const auto blocks =
        readXmlResultSet("<r><b><h v='1'><t>a</t><t>b</t><t>c</t></h></b><b/><b><n>x</n><h><t>d</t></h></b></r>",
                         XmlQuery::rootOf(block))
            .getChildResults("/r/b");
    // The empty "<b/>" has a result set of its own. Without it, the results of the third block
    // would move up to the second place.
    ASSERT_EQ(blocks.size(), 3U);
    EXPECT_EQ(blocks[0].getChildResult("h").getString("@v"), "1");
    EXPECT_THAT(blocks[0].getChildResult("h").getStrings(Key(1)), ElementsAre("a", "b"));
    // A child query without a match gives a set with the status NoResults, so a caller can go on
    // asking it without a check.
    EXPECT_EQ(blocks[1].getChildResult(Key(0)).getStatus(), XmlStatus::NoResults);
    EXPECT_EQ(blocks[1].getChildResult(Key(0)).getErrorMessage(), "No results");
    // A missing attribute reads as an empty string, just like an empty one; hasValues tells
    // whether there is a value.
    EXPECT_EQ(blocks[2].getChildResult("h").getString("@v"), "");
    EXPECT_THAT(blocks[2].getChildResult("h").getStrings(Key(1)), ElementsAre("d"));

    EXPECT_EQ(blocks[2].indexOf("n"), 1U);
    EXPECT_EQ(blocks[0].indexOf("n"), XmlResultSet::npos);
    // The lookup compares the path as the query wrote it, so "n[1]" does not find "n", although
    // both would match the same element.
    EXPECT_EQ(blocks[2].getRawValue("n[1]"), std::nullopt);
    // A position beyond the last query counts as one without values.
    EXPECT_EQ(blocks[2].getValueCount(Key(7)), 0U);

    // A position must be named as one, so that a stray char or bool cannot pass for it.
    static_assert(std::is_constructible_v<Key, std::size_t> && !std::is_convertible_v<std::size_t, Key>);
    static_assert(!std::is_convertible_v<char, Key> && !std::is_convertible_v<bool, Key>);
}

TEST(XmlReader, TakesChildResultsThatStandAloneAndLeavesACopyWhole) {
    XmlQuery block("/r/b");
    block.addChild(XmlQuery("n"));
    constexpr std::string_view document = "<r><b><n>x</n></b><b><n>y</n></b></r>";
    for (const bool isCopied : {false, true}) {
        XmlResultSet set = readXmlResultSet(document, XmlQuery::rootOf(block));
        // Runs the test once with a second set that shares the source of the results and once
        // without, since taking may move the results out only if nothing else still needs them.
        const XmlResultSet copy = isCopied ? set : XmlResultSet();
        std::vector<XmlResultSet> blocks = std::move(set).takeChildResults("/r/b");
        ASSERT_EQ(blocks.size(), 2U);
        // Drops the first set before the second is read, which shows that the second does not
        // depend on it.
        blocks[0] = {};
        EXPECT_EQ(blocks[1].getString("n"), "y");
        if (isCopied) {
            // The copy must still hold its child results after those of the other set have been
            // taken.
            EXPECT_EQ(copy.getChildResults("/r/b").at(0).getString("n"), "x");
        }
    }
}

TEST(XmlReader, ReportsOnlyTheNamespacesThatAnElementDeclaresItself) {
    const auto result =
        read("<a xmlns='u'><x><y xmlns:s='w'/></x><p:b xmlns:p='v&amp;' x='1' xmlns=''/><b xmlnsx='u'/></a>", "/a/b");
    // The first element declares the prefix "p" and resets the default namespace, which is
    // reported as an empty value. The "u" of the parent and the "w" of the closed "y" do not
    // appear. The second is empty, because "xmlnsx" is an ordinary attribute. Values are decoded:
    // "v&amp;" gives "v&".
    EXPECT_THAT(result.getNamespaces(Key(0)), ElementsAre(NamespaceMap{{"", ""}, {"p", "v&"}}, IsEmpty()));

    const auto defaulted =
        read("<!DOCTYPE a [<!ATTLIST a xmlns CDATA 'd' xmlns:q CDATA 'd' p CDATA 'd'>]><a xmlns:p='v'/>", "a");
    // Only the "p" written in the tag is reported. The defaults for "xmlns" and "xmlns:q" come
    // from the document type, and the attribute "p" is no declaration.
    EXPECT_THAT(defaulted.getNamespaces(Key(0)), ElementsAre(NamespaceMap{{"p", "v"}}));
}

TEST(XmlReader, RemovesCommentsBeforeItDecodes) {
    const auto result = read("<a>&lt;!--x--&gt;<!-- a & b -->y</a>", "a");
    // Done the other way round, the decoded "<!--x-->" would look like a comment and be lost, and
    // the "&" within the real comment would be an error.
    EXPECT_EQ(result.getString("a"), "<!--x-->y");
    // Here the references stay as they are, while the comment is still removed.
    EXPECT_EQ(result.getString(Key(0), false, true), "&lt;!--x--&gt;y");
    // Without further arguments, getStrings decodes but keeps the comments, unlike getString.
    EXPECT_THAT(result.getStrings(Key(0)), ElementsAre("<!--x--><!-- a & b -->y"));

    // With a document type that it has not loaded, the parser lets an unknown entity pass.
    using ParseException = XmlResultSet::ParseException;
    // The read itself succeeds, and the unknown entity fails only when the value is decoded. The
    // exception names the path of the query, even though the value was asked for by position.
    EXPECT_THAT([] { read("<!DOCTYPE a SYSTEM 'a.dtd'><a>&nbsp;</a>", "a[1]").getString(Key(0)); },
                testing::Throws<ParseException>(testing::Property(&ParseException::getPath, "a[1]")));
}

TEST(XmlReader, TellsWhetherTheDocumentIsXml11) {
    const struct {
        const char* xml;
        bool xml11;
    } cases[] = {
        {"<a><b/></a>", false},
        {"<?xml version='1.0'?><a><b/></a>", false},
        {"<?xml version=\"1.1\" encoding='UTF-8'?><a><b/></a>", true},
        {"\xEF\xBB\xBF<?xml version='1.1'?>\xC2\x85<a\xC2\x85><b/></a>", true},
        // The parser reads a version that it does not know by the rules of 1.0.
        {"<?xml version='1.2'?><a><b/></a>", false},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.xml, "a");
        EXPECT_FALSE(result.hasError()) << c.xml << ": " << result.getErrorMessage();
        EXPECT_EQ(result.isXml11(), c.xml11) << c.xml;
        // A child result carries the version of its document.
        EXPECT_EQ(result.getChildResult(Key(0)).isXml11(), c.xml11) << c.xml;
    }
    // NEL within a tag is white space in XML 1.1 only. That the same tag fails under version 1.2
    // and passes under 1.1 confirms that 1.2 is read by the rules of 1.0.
    EXPECT_TRUE(read("<?xml version='1.2'?><a\xC2\x85/>", "a").hasError());
    EXPECT_FALSE(read("<?xml version='1.1'?><a\xC2\x85/>", "a").hasError());
}

TEST(XmlReader, ChecksTheDeclaredEncoding) {
    const auto wrong = read("<?xml version='1.0' encoding='ISO-8859-1'?><a>1</a>", "a");
    EXPECT_EQ(wrong.getStatus(), XmlStatus::WrongEncoding);
    EXPECT_EQ(wrong.getErrorMessage(),
              R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")");
    // The declaration is judged before the content is collected, so there are no values beside
    // this error.
    EXPECT_FALSE(wrong.hasValues(Key(0)));

    const auto right = read("<?xml version='1.0' encoding = 'utf-8' ?><a>1</a>", "a");
    // The names of encodings are compared without regard to case.
    EXPECT_FALSE(right.hasError());
    EXPECT_TRUE(right.getChildResult(Key(0)).isEncodingDeclared());
    EXPECT_FALSE(read("<?xml version='1.0'?><a/>", "a").isEncodingDeclared());
    // This call expects no particular encoding and returns the bytes as they stand in the
    // document, here the single Latin-1 byte.
    EXPECT_EQ(readRawXmlString("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>", "a"), "\xE4");
    const std::u16string utf16 = u"\uFEFF<a>x</a>";
    // The length is given in bytes, two for each unit. The expected "x\0" presumes a machine that
    // stores the low byte first.
    EXPECT_EQ(readRawXmlString({reinterpret_cast<const char*>(utf16.data()), 2 * utf16.size()}, "a"),
              std::string("x\0", 2));
    // An encoding without a transcoder is reported by the set itself and does not make the
    // constructor throw.
    EXPECT_EQ(XmlResultSet(std::vector<XmlResultEntry>(), "x", true, false).getErrorMessage(),
              "Konnte Transcoder fuer \"x\" nicht initialisieren");
}

TEST(XmlReader, DecodesInTheExpectedEncoding) {
    // The element name is one Latin-1 byte in the document and two UTF-8 bytes in the path; they
    // match because both are compared in decoded form.
    EXPECT_THAT(read("<\xE4>1</\xE4>", "ä", {.expectedEncoding = "ISO-8859-1"}).getStrings(Key(0)), ElementsAre("1"));
    EXPECT_TRUE(read("<a/>", "a", {.expectedEncoding = "no-such-encoding"}).hasError());
}

TEST(XmlReader, KeepsWhatItReadBeforeASyntaxError) {
    const auto result = read("<a><b>1</b>\n<b>2</c></a>", "/a/b");
    EXPECT_EQ(result.getStatus(), XmlStatus::SyntaxError);
    // Column 7 is the "c" in "<b>2</c>", behind the "</" at 5 and 6.
    EXPECT_THAT(result.getErrorMessage(),
                testing::MatchesRegex("Fehler beim Einlesen der XML-Daten in Zeile 2 Spalte 7\\. Nachricht: \".+\""));
    // The first "b" was complete before the error and stays readable; the second never ended and
    // gives no value.
    EXPECT_THAT(result.getStrings(Key(0)), ElementsAre("1"));
}

TEST(XmlReader, RefusesHostileDocuments) {
    using enum XmlStatus;
    // Many cases stand on either side of a bound: 256 nested elements pass and 257 fail, 64
    // declared attributes pass and 65 fail. Namespace declarations add up over the open elements,
    // so 16 + 16 = 32 pass and 16 + 17 = 33 fail. An entity is refused at its declaration, even if
    // nothing uses it. The text with a zero byte needs its length of 8, since a plain literal
    // would end there.
    const std::pair<std::string, XmlStatus> cases[] = {
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", HandlerError},
        {"<!DOCTYPE a [<!ENTITY % e SYSTEM 'http://localhost:1/'>%e;]><a/>", HandlerError},
        {"<!DOCTYPE a [<!ENTITY e 'x'><!ENTITY f '&e;&e;'>]><a>&f;</a>", HandlerError},
        {"<!DOCTYPE a [<!ENTITY % e 'x'>]><a/>", HandlerError},
        {"<!DOCTYPE a [<!NOTATION n SYSTEM 'n'><!ENTITY e SYSTEM 'e' NDATA n>]><a/>", HandlerError},
        {repeated("<a>", 257) + repeated("</a>", 257), HandlerError},
        {repeated("<a>", 256) + repeated("</a>", 256), Ok},
        {withDeclaredAttributes(65, ""), HandlerError},
        {withDeclaredAttributes(1, repeated("d", 255)), HandlerError},
        {withDeclaredAttributes(64, repeated("d", 253)), Ok},
        {"<a" + namespaceDeclarations(16) + "><a" + namespaceDeclarations(17, 16) + "/></a>", HandlerError},
        {"<a" + namespaceDeclarations(16) + "><a" + namespaceDeclarations(16, 16) + prefixedAttributes(32) + "/></a>",
         Ok},
        {"<a" + namespaceDeclarations(32) + prefixedAttributes(33) + "/>", HandlerError},
        {withDefaultNamespaces(17), HandlerError},
        {withDefaultNamespaces(16), Ok},
        // Loading either file would fail.
        {"<!DOCTYPE a SYSTEM 'file:///etc/passwd' [<!ELEMENT a ANY>]><a/>", Ok},
        {"<a xmlns:x='http://www.w3.org/2001/XMLSchema-instance' x:noNamespaceSchemaLocation='/etc/passwd'/>", Ok},
        {"<a>\xFF</a>", SyntaxError},
        {std::string("<a>\0</a>", 8), SyntaxError},
        {"<a/><a/>", SyntaxError},
        {"\uFEFF\uFEFF<a/>", SyntaxError},
    };
    for (const auto& [xml, status] : cases) {
        EXPECT_EQ(read(xml, "/a").getStatus(), status) << xml;
        // A second read with another query and no expected encoding: the status must depend on the
        // document alone.
        EXPECT_EQ(read(xml, "//a//a//@x", {}).getStatus(), status) << xml;
    }
}

TEST(XmlReader, SaysWhereAnElementHasTooManyNamespaces) {
    // The place is that of the element's "<", although the count is complete only behind its
    // attributes. A byte-order mark takes no column. For Spalte 361, 360 characters stand in
    // front: 24 up to the first default, 10 * 19 + 7 * 20 = 330 for the defaults, 3 for ">]>" and
    // 3 for "<a>". The parent's 32 declarations alone are still allowed, so the second case fails
    // by its prefixed attributes.
    const struct {
        std::string xml;
        std::string_view message;
    } cases[] = {
        {"\uFEFF<r>\r\n  <a" + namespaceDeclarations(33) + "/></r>",
         "Fehler beim Einlesen der XML-Daten: Das Element in Zeile 2 Spalte 3 liegt im Bereich von mehr als 32 "
         "Namensraum-Deklarationen"},
        {"<r" + namespaceDeclarations(32) + ">\n\n\u00E4<a" + prefixedAttributes(33) + "/></r>",
         "Fehler beim Einlesen der XML-Daten: Das Element in Zeile 3 Spalte 2 hat mehr als 32 Attribute mit Praefix"},
        // The inner "a", with the defaults of both.
        {withDefaultNamespaces(17),
         "Fehler beim Einlesen der XML-Daten: Das Element in Zeile 1 Spalte 361 liegt im Bereich von mehr als 32 "
         "Namensraum-Deklarationen"},
        // XML 1.1 ends lines at NEL and LINE SEPARATOR too, and at CR NEL once.
        {"<?xml version='1.1'?>\u0085<r>\r\u0085\u2028 <a" + namespaceDeclarations(33) + "/></r>",
         "Fehler beim Einlesen der XML-Daten: Das Element in Zeile 4 Spalte 2 liegt im Bereich von mehr als 32 "
         "Namensraum-Deklarationen"},
        {"<!DOCTYPE r [\n<!ELEMENT r (a" + repeated("|a", 4'096) + ")>]><r/>",
         "Fehler beim Einlesen der XML-Daten: Die Deklaration in Zeile 2 Spalte 1 bringt die Namen und Operatoren in "
         "den Inhaltsmodellen ueber 4096"},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.xml, "/r");
        EXPECT_EQ(result.getStatus(), XmlStatus::HandlerError);
        EXPECT_EQ(result.getErrorMessage(), c.message);
    }
}

TEST(XmlReader, PlacesAByteThatIsNotUtf8WhereItStandsAndWritesItInHex) {
    // The parser converts the text in pieces of some kilobytes ahead of its scanner.
    const std::string lines = repeated("<b>1</b>\n", 26);
    // Some 200,000 bytes, so the faulty byte lies many pieces behind the start. Its column is 7:
    // "<b>" takes three, "ä" one and the emoji two.
    const std::string farAway = repeated("<b>1</b>\r\n", 20'000);
    const struct {
        std::string xml;
        std::string_view message;
    } cases[] = {
        {"<a>" + lines + "<b>M\xE4rz</b></a>",
         R"(Fehler beim Einlesen der XML-Daten in Zeile 27 Spalte 5. Nachricht: "Das Byte 0xE4 ist kein gueltiges UTF-8")"},
        {"\uFEFF<a>" + farAway + "<b>\u00E4\U0001F600\xC3\x41</b></a>",
         R"(Fehler beim Einlesen der XML-Daten in Zeile 20001 Spalte 7. Nachricht: "Das Byte 0xC3 ist kein gueltiges UTF-8")"},
        {"<a x='\xFF'/>",
         R"(Fehler beim Einlesen der XML-Daten in Zeile 1 Spalte 7. Nachricht: "Das Byte 0xFF ist kein gueltiges UTF-8")"},
        {"", "Fehler beim Einlesen der XML-Daten: Die XML-Daten sind leer"},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.xml, "/a/b");
        EXPECT_EQ(result.getStatus(), XmlStatus::SyntaxError);
        EXPECT_EQ(result.getErrorMessage(), c.message);
    }
    // A text that holds such a byte is no UTF-8, whatever fault of the markup comes before the byte.
    const auto earlier = read("<a>\n</c>" + farAway + "\xE4</a>", "/a/b");
    EXPECT_THAT(earlier.getErrorMessage(), HasSubstr("Das Byte 0xE4 ist kein gueltiges UTF-8"));
}

TEST(XmlReader, RefusesEveryByteThatIsNotUtf8WhereverItStands) {
    using namespace std::string_literals;
    const auto notUtf8 = [](const char* place, const char* byte) {
        return std::string("Fehler beim Einlesen der XML-Daten in ") + place + ". Nachricht: \"Das Byte 0x" + byte +
               " ist kein gueltiges UTF-8\"";
    };
    // Puts a zero byte behind each character, which gives valid UTF-16 for ASCII input only.
    const auto utf16LittleEndian = [](const std::string& ascii) {
        std::string units;
        for (const char c : ascii) {
            units += {c, '\0'};
        }
        return units;
    };
    // The byte 0xE4 is right in the declared encoding and wrong in UTF-8, so two errors could be
    // reported; the declared encoding wins.
    const std::string latin1 = "<?xml version='1.0' encoding='ISO-8859-1'?>\n<a>M\xE4rz</a>";
    const std::string wrongEncoding =
        R"(Falsches Encoding der XML-Daten: "ISO-8859-1". Erwartetes Encoding ist "UTF-8")";
    // An encoding recognized by its first bytes is reported with a place, unlike one that is named
    // in the declaration, and without its byte order.
    const std::string utf16 = R"(Falsches Encoding der XML-Daten in Zeile 1 Spalte 1: "UTF-16". Erwartetes Encoding )"
                              R"(ist "UTF-8")";
    const std::string utf32 = R"(Falsches Encoding der XML-Daten in Zeile 1 Spalte 1: "UTF-32". Erwartetes Encoding )"
                              R"(ist "UTF-8")";
    const struct {
        std::string xml;
        XmlStatus status;
        std::string message;
    } cases[] = {
        // The parser drops what follows a byte that announces more bytes than the text has left.
        {"<a>1</a>\xE2\x82", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 9", "E2")},
        {"<a>1</a>\n\xFF", XmlStatus::SyntaxError, notUtf8("Zeile 2 Spalte 1", "FF")},
        {"<a>1</a>\r\n\xC3", XmlStatus::SyntaxError, notUtf8("Zeile 2 Spalte 1", "C3")},
        {"<a>1</a>\xF0", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 9", "F0")},
        {"<a>1</a>\xF0\x9F\x98", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 9", "F0")},
        {"\uFEFF<a>1</a>\xFE", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 9", "FE")},
        {"<a/>\xFF-->", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 5", "FF")},
        {"<a>\u00E4b\xFF</a>", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 6", "FF")},
        {"<a x='\xF4\x90\x80\x80'/>", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 7", "F4")},
        {"<a><!--\xED\xA0\x80--></a>", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 8", "ED")},
        // XML 1.1 ends lines at NEL and LINE SEPARATOR too, and at CR NEL once.
        {"<?xml version='1.1'?>\n<a>\u0085\r\u0085\u2028b\xFF</a>", XmlStatus::SyntaxError,
         notUtf8("Zeile 5 Spalte 2", "FF")},
        {"<?xml version='1.0'?>\n<a>\u0085\r\u0085\u2028b\xFF</a>", XmlStatus::SyntaxError,
         notUtf8("Zeile 3 Spalte 4", "FF")},
        // Behind the version 1.1, the parser takes LINE SEPARATOR within the declaration for white space.
        {"<?xml version='1.1'\u2028encoding='UTF-8'?>\n<a>\u2028b\xFF</a>", XmlStatus::SyntaxError,
         notUtf8("Zeile 4 Spalte 2", "FF")},
        // The parser counts the line end behind "<?xml" as a column.
        {"<?xml\n version='1.0'\n encoding='UTF-8'?>\n<a>\nb\xFF</a>", XmlStatus::SyntaxError,
         notUtf8("Zeile 4 Spalte 2", "FF")},
        // A declaration that names another encoding explains the byte, unless the byte stands within it.
        {latin1, XmlStatus::WrongEncoding, wrongEncoding},
        {"\uFEFF" + latin1 + "\xE4", XmlStatus::WrongEncoding, wrongEncoding},
        {"<?xml version='1.0' encoding='ISO-8859-1\xE4'?><a/>", XmlStatus::SyntaxError,
         notUtf8("Zeile 1 Spalte 41", "E4")},
        {"<?xml version='1.0' encoding='UTF-8'?><a>\xE4</a>", XmlStatus::SyntaxError,
         notUtf8("Zeile 1 Spalte 42", "E4")},
        {"\xFE\xFF\0<\0a\0/\0>"s, XmlStatus::WrongEncoding, utf16},
        {"\xFF\xFE<\0a\0>\0\xFC\0<\0/\0a\0>\0"s, XmlStatus::WrongEncoding, utf16},
        {"\xFF\xFE\0\0<\0\0\0a\0\0\0/\0\0\0>\0\0\0"s, XmlStatus::WrongEncoding, utf32},
        {"\0\0\xFE\xFF\0\0\0<\0\0\0a\0\0\0/\0\0\0>"s, XmlStatus::WrongEncoding, utf32},
        // Without a byte-order mark, the units of the first "<" show the encoding.
        {"<\0?\0x\0m\0l\0?\0>\0<\0a\0>\0\xFC\0<\0/\0a\0>\0"s, XmlStatus::WrongEncoding, utf16},
        {"\0<\0?\0x\0m\0l\0?\0>\0<\0a\0/\0>"s, XmlStatus::WrongEncoding, utf16},
        {"\0\0\0<\0\0\0a\0\0\0/\0\0\0>"s, XmlStatus::WrongEncoding, utf32},
        // Told so before the bounds of the markup, which are those of a text in UTF-8.
        {"\xFF\xFE"s + utf16LittleEndian("<a" + repeated(" b=''", 257) + "/>"), XmlStatus::WrongEncoding, utf16},
        // Told so before a bound of the markup, in front of it or behind.
        {"<a" + repeated(" b=''", 257) + "/>\n\xFF", XmlStatus::SyntaxError, notUtf8("Zeile 2 Spalte 1", "FF")},
        {"<!--\xC3(--><a" + repeated(" b=''", 257) + "/>", XmlStatus::SyntaxError, notUtf8("Zeile 1 Spalte 5", "C3")},
        {latin1 + "<b" + repeated(" b=''", 257) + "/>", XmlStatus::WrongEncoding, wrongEncoding},
    };
    for (const auto& c : cases) {
        const XmlResultSet result = read(c.xml, "/a");
        EXPECT_EQ(result.getStatus(), c.status) << c.xml;
        EXPECT_EQ(result.getErrorMessage(), c.message) << c.xml;
    }
    // The byte is told before a fault of the markup that stands before it.
    EXPECT_EQ(read("<a><b>\n</c>\xFF</a>", "/a").getErrorMessage(), notUtf8("Zeile 2 Spalte 5", "FF"));
    // Without an expected encoding the parser reads the one declared.
    EXPECT_FALSE(read("<?xml version='1.0' encoding='ISO-8859-1'?><a>\xE4</a>", "/a", {}).hasError());
}

TEST(XmlReader, RefusesEveryTruncation) {
    const std::string xml = "\uFEFF<?xml version='1.0'?><!DOCTYPE a><a x='ä'><!--c--><b>&lt;<![CDATA[€]]></b><b/></a>";
    // Stops one byte short of the full text, so even the last cut lacks the final ">". Cuts also
    // fall inside the byte-order mark and inside "ä" and "€".
    for (std::size_t size = 0; size < xml.size(); ++size) {
        // The copy ends exactly with the cut and has no terminator, so a read past the end leaves
        // the allocation, where a memory checker can see it. For size 0 the pointer may be null.
        const std::vector<char> exactCopy(xml.data(), xml.data() + size);
        EXPECT_TRUE(read({exactCopy.data(), size}, "//").hasError()) << size;
    }
}

TEST(XmlReader, ReadsNoFurtherThanTheFirstValue) {
    // The broken tag behind the first match would be an error in a full read; here the read has
    // ended before it.
    EXPECT_EQ(readXmlString("<a><b>x&amp;y<!--c--></b><broken", "/a/b"), "x&y");
    EXPECT_EQ(readRawXmlString("<a id='x&amp;y'><broken", "/a/@id"), "x&amp;y");
    // A path without a match gives an empty string and does not throw.
    EXPECT_EQ(readXmlString("<a/>", "/a/b"), "");
    EXPECT_THAT([] { readXmlString("<!DOCTYPE a SYSTEM 'a.dtd'><a>&nbsp;</a>", "a"); },
                testing::ThrowsMessage<std::runtime_error>(
                    StartsWith("Fehler beim Lesen der XML-Daten (XPath: a): Fehler beim Aufloesen")));
    // A fault in front of the first value is thrown, with the path put before the reader's own
    // message.
    EXPECT_THAT([] { readXmlString("<a><<b>1</b></a>", "/a/b"); },
                testing::ThrowsMessage<std::runtime_error>(StartsWith(
                    "Fehler beim Lesen der XML-Daten (XPath: /a/b): Fehler beim Einlesen der XML-Daten in")));
}

TEST(XmlReader, ResumesWhereItStopped) {
    constexpr std::string_view xml = "<a><b>1</b><c id='7'><b>2</b></c><b>3</b><b>4</b></a>";
    // The context keeps the position within the text from one read to the next, so the calls below
    // depend on their order and must all pass the same text.
    const auto context = XmlReaderContext::create();
    const XmlReadOptions resume{.context = context.get()};

    XmlQuery query = XmlQuery::rootOf("//b");
    query.addChild(XmlQuery("//@id"));
    // The read stops in front of "c", before its attribute or its content is taken. Hence only "1"
    // is found and the id is missing.
    const auto first = readXmlResultSet(xml, query, {.stopPath = "/a/c", .context = context.get()});
    EXPECT_THAT(first.getStrings(Key(0)), ElementsAre("1"));
    EXPECT_FALSE(first.hasValues(Key(1)));

    // The element at which the first read stopped is still there for this one. The limit of one
    // value makes it stop again behind "c", so that the last two "b" remain.
    EXPECT_EQ(readXmlResultSet(xml, XmlQuery::rootOf(XmlQuery("/a/c", 1)), resume).getString(Key(0)), "<b>2</b>");
    // Positions count from the start of the document and not from where this read began: the first
    // "b" was passed two reads ago, so "3" is the second and "4" the third. The "b" within "c" has
    // another parent and does not count.
    EXPECT_THAT(read(xml, "/a/b[3]", resume).getStrings(Key(0)), ElementsAre("4"));
    // The read before ran to the end, so nothing is left even for a path that matches everything.
    EXPECT_FALSE(read(xml, "//", resume).hasValues(Key(0)));
}

TEST(XmlReader, DoesNotResumeBehindAnError) {
    constexpr std::string_view xml = "<a><b></c><b>1</b></a>";
    const auto context = XmlReaderContext::create();
    EXPECT_TRUE(read(xml, "//b", {.context = context.get()}).hasError());
    // The "<b>1</b>" behind the fault is well-formed by itself, yet it must not be found: after an
    // error the context yields no more values.
    EXPECT_FALSE(read(xml, "//b", {.context = context.get()}).hasValues(Key(0)));
}

}  // namespace
}  // namespace tavo::util::xml
