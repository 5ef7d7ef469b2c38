/*
 * Runs the writer on a std::string and compares the complete output, so a stray line break or
 * quote fails a test. The first test covers indentation, the next two switch layout off for
 * escaping and prefixes, and the last checks what a refused call leaves behind. Calls within a
 * test build on one another, because open elements and a pending start tag carry over.
 */
#include "util/xml/xml_stream_writer.h"

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

TEST(XmlStreamWriter, LaysOutADocument) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", true);
    writer.setDefaultNamespace("u");
    writer.writeStartDocument();
    writer.writeStartElement("r");
    writer.writeStartElement("list");
    writer.writeTextElement("a", "1");
    // An empty text gives the short form "<b/>", while "d" below, started and then closed without
    // content, gives "<d></d>".
    writer.writeTextElement("b", "");
    writer.writeTextElementIfNotEmpty("c", "");
    writer.writeEndElement();
    writer.writeStartElement("d");
    writer.writeEndDocument();
    EXPECT_EQ(out,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<r xmlns=\"u\">\r\n"
              "\t<list>\r\n"
              "\t\t<a>1</a>\r\n"
              "\t\t<b/>\r\n"
              "\t</list>\r\n"
              "\t<d></d>\r\n"
              "</r>");
}

TEST(XmlStreamWriter, EscapesWhatWouldEndItsMarkup) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.writeDTD("r");
    writer.writeStartElement("r");
    writer.writeAttribute("a", R"(<&>"'ä)");
    writer.writeCharacters(R"(<&>"'ä)");
    // A CDATA section has no escapes, so "]]>" is divided between two sections, the first ending
    // in "]]" and the second beginning with ">".
    writer.writeCData("a]]>b");
    writer.writeComment("a-->b");
    writer.writeProcessingInstruction("t", "x?>y");
    writer.writeProcessingInstruction("t");
    writer.writeRaw("<x/>");
    writer.writeEndDocument();
    EXPECT_EQ(out, R"(<!DOCTYPE r><r a="&lt;&amp;&gt;&quot;'ä">&lt;&amp;&gt;"'ä<![CDATA[a]]]]><![CDATA[>b]]>)"
                   "<!--a--&gt;b--><?t x?&gt;y?><?t?><x/></r>");
}

TEST(XmlStreamWriter, ResolvesNamespacesToPrefixes) {
    std::string out;
    XmlStreamWriter writer(out, "UTF-8", false);
    writer.setDefaultNamespace("u");
    writer.setPrefix("p", "v");
    writer.writeEmptyElement("u", "first");
    writer.writeStartElement("v", "r");
    writer.writeNamespace("p", "v");
    writer.writeAttribute("v", "a", "1");
    // The given prefix is written as it stands; its namespace leaves no trace in the output.
    writer.writeAttribute("q", "unused", "b", "2");
    writer.writeTextElement("v", "t", "x");
    writer.writeEmptyElement("", "unused", "e");
    writer.writePrefixedStartElement("q", "s");
    writer.writeEndDocument();
    EXPECT_EQ(out, R"(<first xmlns="u"/><p:r xmlns:p="v" p:a="1" q:b="2"><p:t>x</p:t><e/><q:s></q:s></p:r>)");
}

TEST(XmlStreamWriter, RefusesMisuseAndKeepsWhatItHasWritten) {
    const auto failsWith = [](const char* message) {
        return testing::ThrowsMessage<XmlStreamWriterException>(testing::StrEq(message));
    };
    std::string out = "kept";
    XmlStreamWriter writer(out, "UTF-8", true);
    writer.writeEmptyElement("a");
    // The start tag of "a" is still pending, without its "/>". The unknown namespace must be
    // noticed before that tag is completed, or the next check would find more than "kept<a".
    EXPECT_THAT([&] { writer.writeStartElement("unbound", "b"); }, failsWith("Namensraum nicht gefunden"));
    EXPECT_EQ(out, "kept<a");
    EXPECT_THAT([&] { writer.writeEndElement(); },
                failsWith("Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element."));
    EXPECT_THAT([&] { writer.writeAttribute("unbound", "b", "1"); },
                failsWith("Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist"));
    EXPECT_EQ(out, "kept<a/>");
}

}  // namespace
}  // namespace tavo::util::xml
