#include "host/standin/print/print_engine.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/api/print/iterator_attendant.h"
#include "host/api/print/object_factory.h"
#include "host/api/print/predicate.h"
#include "host/api/print/print_exception.h"
#include "host/api/print/variable_names.h"
#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Notes the events, and what the stores hold at each.
struct Witness final : print2::IteratorAttendant {
    static inline std::vector<std::string> events;

    static std::string read(print2::FormatState& state, std::string_view name) {
        return state.getVariables(print2::VariableScope::Local)->getStringVariable(name).value_or("unset");
    }

    void onStart(print2::FormatState& state) override {
        const auto* globals = state.getVariables(print2::VariableScope::Global);
        events = {"mode " + std::to_string(globals->getIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE()).value()),
                  read(state, "tavo.betriebsmodus"), read(state, "export.anmeldungszeitraum"),
                  read(state, "k_finanzamtname")};
    }
    void onVordruckStart(print2::FormatState&, const print2::FormatTemplate& vordruck, int) override {
        events.push_back(vordruck.name);
    }
    void onBlockStart(print2::FormatState&) override { events.emplace_back("block"); }
    void onMziStart(print2::FormatState&, int mzi) override { events.push_back("MZI " + std::to_string(mzi)); }
    void onField(print2::FormatState& state, const print2::DataField& field) override {
        events.push_back(field.getKennzahl() + ' ' + read(state, "feld.kz") + ' ' + read(state, "feldtext"));
    }
};

struct Veto final : print2::formatting::finder::FormatConditionalAssignmentPredicate {
    bool evaluate(print2::FormatState&) const override { throw print2::PrintException("Einspruch", "veto", 7); }
};

/// Lets a template name the two classes above beside those of the plug-in.
struct EngineWithTestClasses final : PrintEngine {
    iface::ResultCode renderPdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten,
                                print2::ObjectFactory& factory, const iface::TextPairs& properties,
                                std::string_view text, bool several, const void* reserved, bool last) override {
        factory.registerAllocator("Witness", std::make_unique<print2::ObjectAllocator<Witness>>());
        factory.registerAllocator("Veto", std::make_unique<print2::ObjectAllocator<Veto>>());
        return PrintEngine::renderPdf(request, daten, factory, properties, text, several, reserved, last);
    }
};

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
    EngineWithTestClasses engine;
};

TEST_F(Engine, UsesTheTemplateOfEachCall) {
    ASSERT_EQ(print(builtIn), TAVO_OK);
    const std::string label = "Zeile ${feld.kennzahl}/${export.meta.veranlagungszeitraum}${unset} ${open";
    ASSERT_EQ(print(replaced(builtIn, "Verbleiben", label)), TAVO_OK);
    EXPECT_THAT(workspace.textOfPdf(workspace.path("return.pdf")), HasSubstr("Zeile 48/2017 ${open 48 1.334,50"));
}

TEST_F(Engine, WalksTheStoredFieldsInTemplateOrderEachWithAFreshOverlay) {
    // The witness comes before the attendant that sets "feld.kz", so any value that it saw would be an earlier row's.
    ASSERT_EQ(print(replaced(builtIn, R"(klassenname="PropertyPublisherAttendant")", R"(klassenname="Witness")")),
              TAVO_OK);
    EXPECT_THAT(Witness::events,
                ElementsAre("mode 2", "2", "März 2017", "Finanzamt ${export.meta.finanzamtname}", "Anmeldungssteuern",
                            "block", "block", "MZI 1", "42 unset Summe der einzubehaltenden Lohnsteuer",
                            StartsWith("41 unset "), "48 unset Verbleiben", StartsWith("49 "), StartsWith("61 "),
                            StartsWith("62 "), "83 unset Gesamtbetrag"));
}

TEST_F(Engine, TurnsAPrintExceptionIntoACodeAndLeavesOthersToThePlugin) {
    EXPECT_EQ(print(replaced(builtIn, "Bedingung_nichtFuerFABestimmt", "Veto")), TAVO_PRINT_ABBRUCH_DRUCKVORBEREITUNG);
    EXPECT_THAT(log.str(), HasSubstr("veto:7: Einspruch"));

    EXPECT_EQ(print(builtIn, replaced(example("march-2017"), "<Zeitraum>03", "<Zeitraum>Q1")), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(log.str(), HasSubstr("Es wurde eine Ausnahme beim Druck erzeugt und gefangen"));
    EXPECT_THAT(workspace.names(), ElementsAre());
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
