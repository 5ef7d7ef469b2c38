/*
 * Checks that a request in XML 1.1, with the line ends that version adds, is read like its XML 1.0
 * twin with spaces and line feeds. `readingOf` sends one text through a check and a separate
 * print, and gathers code, findings, logged errors and printed values in a `Reading`. The main
 * test compares the readings of two texts field by field for each case. The last test shows the
 * reverse: in XML 1.0 the same character inside a tag is an error.
 */
#include <string>
#include <string_view>
#include <vector>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::HasSubstr;

/// Draws nothing, and keeps "name indices=value" of every value of every block.
class ValueKeepingEngine final : public iface::IPrintEngine {
public:
    std::vector<std::string> values;

    // Walks the block's cursor once and turns each value into a line; indices 2 and 1 give "name 2
    // 1=value". The indices keep repeated fields apart, so a value that moves to another instance
    // shows up as a difference.
    iface::ResultCode renderPdf(iface::IProcessingRequest& /*request*/, iface::IPrintDaten& daten,
                                print2::ObjectFactory& /*factory*/, const iface::TextPairs& /*pluginProperties*/,
                                std::string_view /*templateText*/, bool /*severalBlocks*/, const void* /*reserved*/,
                                bool /*lastFlag*/) override {
        for (auto cursor = daten.getIterator(); cursor->hasNext(); cursor->next()) {
            std::string line = cursor->getIdentifier().getName();
            for (const int index : cursor->getIdentifier().getIndices()) {
                line += ' ' + std::to_string(index);
            }
            values.push_back(line + '=' + cursor->getWert());
        }
        return TAVO_OK;
    }
};

/// What the plug-in makes of a request: the answer and findings of a check, the errors it logs, and the values of
/// its blocks as a print shows them.
struct Reading {
    iface::ResultCode code = TAVO_OK;
    std::vector<std::string> findings;
    std::string errors;
    std::vector<std::string> values;
};

/// `text` with every `from` replaced.
std::string everyReplaced(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again. `from` must not be empty, for an empty text is found at every position.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// Changes the declaration alone; the rest of the text stays byte for byte the same.
std::string asXml11(const std::string& xml) {
    return replaced(xml, R"(<?xml version="1.0")", R"(<?xml version="1.1")");
}

// These are the UTF-8 bytes of U+0085 and, below, of U+2028. XML 1.1 turns each of them, and the
// pair of CR and NEL, into a single line feed before parsing; XML 1.0 does so with neither
// character.
constexpr std::string_view nel = "\xC2\x85";
constexpr std::string_view lineSeparator = "\xE2\x80\xA8";
constexpr std::string_view crNel = "\r\xC2\x85";

class XmlVersions : public PluginTest {
protected:
    Reading readingOf(const std::string& xml) {
        Reading reading;
        // Several readings share the fixture's log, so it is emptied first; otherwise the errors
        // of an earlier one would count as this one's.
        log.str("");
        Request checked(xml);
        Results results;
        reading.code = host.check(checked, definitions, results).code;
        for (const Finding& finding : results.findings()) {
            reading.findings.push_back(finding.ticket + ' ' + finding.id + ' ' + finding.field);
        }
        // Taken before the second request is read, because a text that cannot be parsed may log
        // its error again there.
        reading.errors = log.str();
        Request printed(xml, {.pdfOutput = PdfOutput::Memory});
        // A request that cannot be read leaves `values` empty. One that merely fails its check is
        // still read and printed, so its values can be compared.
        if (host.read(printed).code == TAVO_OK) {
            ValueKeepingEngine engine;
            EXPECT_EQ(host.print(printed, definitions, engine).code, TAVO_OK) << log.str();
            reading.values = std::move(engine.values);
        }
        return reading;
    }

    std::string march = example("march-2017");
};

TEST_F(XmlVersions, ReadTheBlocksOfAnXml11RequestAsTheSameRequestInXml10WithSpacesAndLineFeeds) {
    const std::string several = example("several-employers");
    const std::string root = R"(<Anmeldungssteuern art="Kiwo" version="201701">)";
    // The payload is parsed cut out of the request, so a prefix that only the request declares is unknown to it.
    const std::string outerPrefix = replaced(replaced(replaced(march, "<Varnek ", "<Varnek xmlns:p='urn:p' "), root,
                                                      R"(<p:Anmeldungssteuern art="Kiwo" version="201701">)"),
                                             "</Anmeldungssteuern>", "</p:Anmeldungssteuern>");
    // Builds the root tag with chosen white space in its three gaps: after the name, between the
    // attributes and before the closing bracket. With " ", " " and "" it gives the very tag of the
    // example.
    const auto inTag = [](std::string_view prefix, std::string_view first, std::string_view second,
                          std::string_view third) {
        return '<' + std::string(prefix) + "Anmeldungssteuern" + std::string(first) + R"(art="Kiwo")" +
               std::string(second) + R"(version="201701")" + std::string(third) + '>';
    };
    // Inside tags any white space is equal, so the XML 1.0 twin may use spaces there. Inside
    // values the twin needs real line feeds, since that is what the parser must deliver. Those
    // line feeds make the check fail in both versions, which is the expected code of that case.
    const struct {
        const char* what;
        std::string xml11;
        std::string xml10;
        iface::ResultCode code;
    } cases[] = {
        {"NEL, LINE SEPARATOR and CR NEL inside the tags of a payload",
         replaced(replaced(asXml11(march), root, inTag("", nel, lineSeparator, crNel)), "</Name>",
                  "</Name" + std::string(nel) + '>'),
         replaced(replaced(march, root, inTag("", " ", " ", "\n")), "</Name>", "</Name\n>"), TAVO_OK},
        {"NEL, LINE SEPARATOR and CR NEL inside values",
         replaced(replaced(replaced(asXml11(march), "Marktplatz 4", "Marktplatz" + std::string(nel) + '4'), "Holzweg",
                           "Holz" + std::string(lineSeparator) + "weg"),
                  "Am Anger", "Am" + std::string(crNel) + "Anger"),
         replaced(replaced(replaced(march, "Marktplatz 4", "Marktplatz\n4"), "Holzweg", "Holz\nweg"), "Am Anger",
                  "Am\nAnger"),
         TAVO_GLOBAL_PRUEF_FEHLER},
        {"NEL line ends", everyReplaced(asXml11(march), "\n", nel), march, TAVO_OK},
        {"LINE SEPARATOR line ends", everyReplaced(asXml11(march), "\n", lineSeparator), march, TAVO_OK},
        {"CR NEL line ends", everyReplaced(asXml11(march), "\n", crNel), march, TAVO_OK},
        {"NEL line ends in several blocks", everyReplaced(asXml11(several), "\n", nel), several, TAVO_OK},
        {"a prefix that only the request declares",
         replaced(asXml11(outerPrefix), inTag("p:", " ", " ", ""), inTag("p:", nel, lineSeparator, crNel)), outerPrefix,
         TAVO_IO_PARSE_FEHLER},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Reading xml10 = readingOf(c.xml10);
        const Reading xml11 = readingOf(c.xml11);
        // The XML 1.0 reading is held against the expected code and the XML 1.1 reading against
        // the first, so two equal but wrong answers do not pass.
        EXPECT_EQ(xml10.code, c.code);
        EXPECT_EQ(xml11.code, xml10.code);
        EXPECT_EQ(xml11.findings, xml10.findings);
        EXPECT_EQ(xml11.errors, xml10.errors);
        EXPECT_EQ(xml11.values, xml10.values);
        // Two empty lists would be equal too. Apart from the case that cannot be parsed, there
        // must be a fair number of values to compare.
        if (c.code != TAVO_IO_PARSE_FEHLER) {
            EXPECT_GT(xml11.values.size(), 20U);
        }
    }
}

TEST_F(XmlVersions, RefuseNelInsideAPayloadTagOfAnXml10Request) {
    // The NEL follows the 18 characters of "<Anmeldungssteuern", which stands behind 8 spaces on line 15.
    const std::string xml = replaced(march, "<Anmeldungssteuern art=",
                                     "<Anmeldungssteuern\xC2\x85"
                                     "art=");
    const Reading reading = readingOf(xml);
    EXPECT_EQ(reading.code, TAVO_IO_PARSE_FEHLER);
    // The 8 spaces and 18 characters fill columns 1 to 26, which puts the NEL in column 27. XML
    // 1.0 does not count it as white space, so it cannot separate the name from the attribute.
    EXPECT_THAT(reading.errors, HasSubstr("Zeile 15 Spalte 27"));
    EXPECT_TRUE(reading.values.empty());
}

}  // namespace
}  // namespace tavo::standin::test
