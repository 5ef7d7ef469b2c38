#include "tavozeb2/print/create_pdf.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "host/api/print/object_factory.h"
#include "tavozeb2/kiwo/built_in_template.h"
#include "tavozeb2/kiwo/kiwo_data_processing_service.h"
#include "tavozeb2/kiwo/plugin_properties.h"
#include "tavozeb2/print/page_description.h"
#include "tests/tavozeb2/print/print_fixture.h"
#include "util/system/file_system.h"

namespace tavo::zeb2 {
namespace {

using testing::HasSubstr;

struct RecordingEngine : iface::IPrintEngine {
    iface::ResultCode renderPdf(iface::IProcessingRequest&, iface::IPrintDaten& daten, print2::ObjectFactory& factory,
                                const iface::TextPairs&, std::string_view templateText, bool severalBlocks, const void*,
                                bool) override {
        calls.push_back(std::to_string(daten.getBlockNummer()) + '/' + std::to_string(daten.getBlockAnzahl()) +
                        (severalBlocks ? " several " : " one ") + daten.getDateiname());
        return render(factory, templateText);
    }

    std::function<iface::ResultCode(print2::ObjectFactory&, std::string_view)> render = [](auto&, auto) { return 0; };
    std::vector<std::string> calls;
};

class CreatePdf : public PrintTest {
protected:
    CreatePdf() {
        header.pdfBaseName = "/tmp/out/%t.pdf";
        addBlock("T1");
        addBlock("T2");
    }

    iface::ResultCode print(bool firstBlockOnly = false) {
        engine.calls.clear();
        clearLog();
        return PrintUtils::createPdf(request,
                                     {engine, factory, defdaten, {}, "<?xml", sampleValidator, firstBlockOnly});
    }

    RecordingEngine engine;
    print2::ObjectFactory factory;
};

TEST_F(CreatePdf, RendersEachBlockUnderANativePath) {
    EXPECT_EQ(print(), TAVO_OK);
    EXPECT_THAT(engine.calls, ElementsAre("0/2 several /tmp/out/T1.pdf", "1/2 several /tmp/out/T2.pdf"));

    EXPECT_EQ(print(/*firstBlockOnly=*/true), TAVO_OK);
    EXPECT_THAT(engine.calls, ElementsAre("0/1 one /tmp/out/%t.pdf"));
    EXPECT_THAT(host.lines, ElementsAre("2 Druck erfolgt nur fuer den ersten von 2 Nutzdatenbloecken",
                                        "2 Beginne PDF-Erstellung von 1 Nutzdatenbloecken",
                                        "1 Beginn PDF-Erstellung des 0-ten Nutzdatenblocks",
                                        "1 Beende PDF-Erstellung des 0-ten Nutzdatenblocks: Keine Fehler",
                                        "2 Beende PDF-Erstellung: Keine Fehler"));
}

TEST_F(CreatePdf, TakesAnyTicketForANameButNotForAPath) {
    blocks().at(1).setNutzdatenTicket("..\\x");
    EXPECT_EQ(print(), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(engine.calls, ElementsAre("0/2 several /tmp/out/T1.pdf"));

    header.pdfInMemory = true;
    EXPECT_EQ(print(), TAVO_OK);
    EXPECT_THAT(engine.calls, ElementsAre("0/2 several T1", "1/2 several ..\\x"));
}

TEST_F(CreatePdf, StopsAtTheFirstFailureOfTheEngine) {
    engine.render = [](auto&, auto) { return TAVO_PRINT_UNGUELTIGER_DATEI_PFAD; };
    EXPECT_EQ(print(), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_THAT(
        host.errors,
        ElementsAre("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = TAVO_PRINT_UNGUELTIGER_DATEI_PFAD"));

    engine.render = [](auto&, auto) -> iface::ResultCode { throw std::runtime_error("Papierstau"); };
    EXPECT_EQ(print(), TAVO_GLOBAL_UNKNOWN);
    EXPECT_EQ(engine.calls.size(), 1);
    EXPECT_THAT(host.errors, ElementsAre("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: Papierstau"));
    EXPECT_EQ(host.lines.back(), "2 Beende PDF-Erstellung: Fehler sind aufgetreten");
}

TEST_F(CreatePdf, FailsWithoutAFileName) {
    header.pdfBaseName = "";
    EXPECT_EQ(print(/*firstBlockOnly=*/true), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(engine.calls, IsEmpty());
}

TEST_F(CreatePdf, FailsWithoutAViewOfTheBlock) {
    blocks().at(0).addWert(first("/Antrag/Posten/PostenNr"), "keine Zahl");
    EXPECT_EQ(print(), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(engine.calls, IsEmpty());

    request.nutzdaten.reset();
    EXPECT_EQ(print(), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(host.lines, ElementsAre("4 Keine Nutzdaten vorhanden"));
}

TEST_F(CreatePdf, TheServiceOffersTheClassesThatItsTemplateNames) {
    engine.render = [](print2::ObjectFactory& classes, std::string_view text) {
        for (const std::string name : {"KiwoVorbereitung", "KiwoIteratorAttendant", "PropertyPublisherAttendant",
                                       "Bedingung_nichtFuerFABestimmt", "Bedingung_istVorschau"}) {
            const auto object = classes.create(name);
            const print2::BaseObject* created = object.get();
            EXPECT_THAT(created != nullptr ? typeid(*created).name() : "", HasSubstr(name));
            EXPECT_NE(text.find('"' + name + '"'), text.npos) << name;
        }
        return 0;
    };
    kiwo::KiwoDataProcessingService kiwoService(kiwo::getValidator(), kiwo::builtInTemplate(), kiwo::pluginProperties(),
                                                host.newHandle());
    EXPECT_EQ(kiwoService.print(request, defdaten, engine), TAVO_OK);
    EXPECT_EQ(engine.calls.size(), 2);
}

TEST_F(CreatePdf, TheServicePrintsEvenWithATemplateThatDidNotInflate) {
    std::vector<std::string> texts;
    engine.render = [&texts](auto&, std::string_view text) {
        texts.emplace_back(text);
        return 0;
    };
    kiwo::KiwoDataProcessingService kiwoService(kiwo::getValidator(), {"no zlib", 3}, kiwo::pluginProperties(),
                                                host.newHandle());
    EXPECT_EQ(kiwoService.print(request, defdaten, engine), TAVO_OK);
    EXPECT_THAT(texts, ElementsAre(std::string(3, '\0'), std::string(3, '\0')));
}

class TemplateSource : public FrameTest {
protected:
    std::string textFor(const std::string& setting) {
        host.settings[std::string(iface::printTemplateKey)] = setting;
        return text();
    }

    std::string text() {
        clearLog();
        const auto description = PrintUtils::getPageDescription(host, {builtIn, 8});
        EXPECT_TRUE(description.intact);
        return description.text;
    }

    const std::string builtIn = rules::test::deflated("built-in");
};

TEST_F(TemplateSource, IsBuiltInWithoutASetting) {
    EXPECT_EQ(text(), "built-in");
    EXPECT_THAT(host.errors,
                ElementsAre("Die in den Einstellungen uebergebene Druckvorlage konnte nicht ausgelesen werden"));
    EXPECT_EQ(textFor(""), "built-in");
    EXPECT_THAT(host.lines, IsEmpty());

    host.offersSettings = false;
    EXPECT_EQ(text(), "built-in");
    EXPECT_THAT(host.errors, ElementsAre("Kann Objekt fuer TaVo-Einstellungen nicht instanziieren"));

    const auto damaged = PrintUtils::getPageDescription(host, "no zlib", 3);
    EXPECT_FALSE(damaged.intact);
    EXPECT_EQ(damaged.text, std::string(3, '\0'));
}

TEST_F(TemplateSource, IsBuiltInAsTheTreeHoldsIt) {
    std::ifstream file("tavozeb2/print/2017_kiwo.xml", std::ios::binary);
    const std::string kept{std::istreambuf_iterator<char>(file), {}};
    const auto description = PrintUtils::getPageDescription(host, kiwo::builtInTemplate());
    EXPECT_TRUE(description.intact);
    EXPECT_EQ(description.text.size(), kept.size());
    EXPECT_TRUE(description.text == kept);
}

TEST_F(TemplateSource, IsTheSettingOrTheFileThatItNames) {
    EXPECT_EQ(textFor(" <?xml?><a/>"), " <?xml?><a/>");
    EXPECT_EQ(textFor("/no/such/file"), "/no/such/file");

    // The file must really exist, though its content comes from the host.
    const std::string path = util::executableFileName().toNative();
    EXPECT_EQ(textFor(path), path);
    EXPECT_THAT(host.errors, ElementsAre("Die Druckvorlage \"" + path + "\" konnte nicht gelesen werden"));
    host.files[path] = "<b/>";
    EXPECT_EQ(text(), "<b/>");

    host.offersFileSystem = false;
    EXPECT_EQ(text(), path);
    EXPECT_THAT(host.errors, ElementsAre(HasSubstr("'IFileSystemObject' konnte nicht instanziiert werden")));
}

}  // namespace
}  // namespace tavo::zeb2
