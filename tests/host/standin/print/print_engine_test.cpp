#include "host/standin/print/print_engine.h"

#include <string>
#include <utility>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Prints with variants of the plug-in's own template.
class Engine : public PluginTest {
protected:
    iface::ResultCode print(std::string templateText, std::string xml = example("march-2017"),
                            const std::string& name = "return.pdf") {
        settings.printTemplate = std::move(templateText);
        log.str("");
        Request request(std::move(xml), {.pdfOutput = PdfOutput::File, .pdfPath = workspace.path(name)});
        EXPECT_EQ(host.read(request).code, TAVO_OK);
        return host.print(request, definitions, engine).code;
    }

    const std::string builtIn = readFile("tavozeb2/print/2017_kiwo.xml");
    PrintEngine engine;
};

TEST_F(Engine, UsesTheTemplateOfEachCall) {
    ASSERT_EQ(print(builtIn), TAVO_OK);
    const std::string label = "Zeile ${feld.kennzahl}/${export.meta.veranlagungszeitraum}${unset} ${open";
    ASSERT_EQ(print(replaced(builtIn, "Verbleiben", label)), TAVO_OK);
    EXPECT_THAT(workspace.textOfPdf(workspace.path("return.pdf")), HasSubstr("Zeile 48/2017 ${open 48 1.334,50"));
}

TEST_F(Engine, RefusesAFaultyTemplateAndSaysWhy) {
    std::string nested;
    for (int i = 0; i < 1000; ++i) {
        nested += "<a>";
    }
    const struct {
        std::string from;
        std::string to;
        const char* cause;
    } faults[] = {
        {"</tavoprint>", "", "line "},
        {"<tavoprint ", "<!DOCTYPE tavoprint SYSTEM 'README.md'><tavoprint ", "document type declaration"},
        {"<laufdaten>", nested, "nested too deeply"},
        {"\"KiwoVorbereitung\"", "\"Unbekannt\"", "'Unbekannt' is unknown"},
        {"\"KiwoIteratorAttendant\"", "\"KiwoVorbereitung\"", "of the wrong kind"},
        {"vorlageRef=\"spaltenformat_3\"", "vorlageRef=\"fehlt\"", "nothing with id 'fehlt'"},
        {"<HaruLaufdatenbereich ", "<HaruDruckLinie ", "cannot draw <HaruDruckLinie>"},
        {"randOben=\"25\"", "randOben=\"2,5\"", "'2,5' is no number"},
        {"farbe=\"GRAU90\"", "farbe=\"LILA\"", "unknown colour"},
    };
    for (const auto& fault : faults) {
        EXPECT_EQ(print(replaced(builtIn, fault.from, fault.to)), TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT) << fault.cause;
        EXPECT_THAT(log.str(), HasSubstr(fault.cause));
    }
    EXPECT_THAT(workspace.names(), ElementsAre());
    EXPECT_EQ(print(builtIn), TAVO_OK);
}

TEST_F(Engine, FailsRatherThanLoseText) {
    const std::string endless(50'000, 'x');
    const std::string xml = example("march-2017");
    EXPECT_EQ(print(builtIn, replaced(xml, "Holzweg", endless)), TAVO_PRINT_ABBRUCH_GENERIERUNG);
    EXPECT_EQ(print(builtIn, replaced(xml, "<Kz86>", "<Kz23_Begruendung>" + endless + "</Kz23_Begruendung><Kz86>")),
              TAVO_PRINT_ABBRUCH_GENERIERUNG);
    EXPECT_EQ(print(replaced(builtIn, "fontgroesse=\"20\"", "fontgroesse=\"0\"")), TAVO_PRINT_ABBRUCH_GENERIERUNG);
    EXPECT_EQ(print(builtIn, xml, "missing/return.pdf"), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(workspace.names(), ElementsAre());
    EXPECT_TRUE(engine.pdfs().empty());
}

}  // namespace
}  // namespace tavo::standin::test
