/*
 * Prints a request through the plug-in and looks at what comes out: the result code, the log, the
 * files left in the workspace, and the words of the PDF with their places. The tests vary the
 * plug-in's own template by swapping pieces of its text, and `Engine::print` carries each variant
 * through reading and printing. `EngineWithTestClasses` adds two classes that a template can name,
 * one that records the events of a print and one that throws. One engine serves all prints of a
 * test, so a failed print must not spoil the next.
 */
#include "host/standin/print/print_engine.h"

#include <charconv>
#include <map>
#include <memory>
#include <regex>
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
    // Static because the engine makes the `Witness` itself, through the allocator, and the test
    // never holds the object.
    static inline std::vector<std::string> events;

    // A missing variable reads as "unset", which keeps it apart from one that holds an empty text.
    static std::string read(print2::FormatState& state, std::string_view name) {
        return state.getVariables(print2::VariableScope::Local)->getStringVariable(name).value_or("unset");
    }

    void onStart(print2::FormatState& state) override {
        const auto* globals = state.getVariables(print2::VariableScope::Global);
        // This assigns where the other handlers append, so each print starts a new record.
        // `value()` throws if the print mode is not among the globals.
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
    // The three arguments return in the log as "veto:7: Einspruch".
    bool evaluate(print2::FormatState&) const override { throw print2::PrintException("Einspruch", "veto", 7); }
};

/// Lets a template name the two classes above beside those of the plug-in.
struct EngineWithTestClasses final : PrintEngine {
    iface::ResultCode renderPdf(iface::IProcessingRequest& request, iface::IPrintDaten& daten,
                                print2::ObjectFactory& factory, const iface::TextPairs& properties,
                                std::string_view text, bool several, const void* reserved, bool last) override {
        // Both names are registered before the base class gets the template, since the template
        // refers to classes by these names.
        factory.registerAllocator("Witness", std::make_unique<print2::ObjectAllocator<Witness>>());
        factory.registerAllocator("Veto", std::make_unique<print2::ObjectAllocator<Veto>>());
        return PrintEngine::renderPdf(request, daten, factory, properties, text, several, reserved, last);
    }
};

/// Where a word stands on a page, in millimetres from the top left corner.
struct WordBox {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

/// The first box of each word on the first page of a PDF, as pdftotext finds it.
std::map<std::string, WordBox> wordsOnFirstPage(const Workspace& workspace, const std::string& pdfPath) {
    const std::string html = workspace.run("pdftotext -bbox -f 1 -l 1 '" + pdfPath + "' -").out;
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    std::map<std::string, WordBox> boxes;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it) {
        // A PDF measures in points, 72 to the inch of 25.4 mm, so a page width of 595 points comes
        // to about 209.9 mm.
        const auto millimetres = [&](int group) {
            double points = 0;
            // `from_chars` wants plain pointers, which `base()` gets from the string iterators. It
            // reads the decimal point whatever the locale is.
            std::from_chars((*it)[group].first.base(), (*it)[group].second.base(), points);
            return points * 25.4 / 72;
        };
        // `try_emplace` keeps the first box of a word that occurs again. A word that is not on the
        // page has no entry, so callers ask `contains` before `at`.
        boxes.try_emplace((*it)[5].str(), WordBox{millimetres(1), millimetres(2), millimetres(3), millimetres(4)});
    }
    return boxes;
}

/// Prints with variants of the plug-in's own template.
class Engine : public PluginTest {
protected:
    iface::ResultCode print(std::string templateText, std::string xml = example("march-2017"),
                            const std::string& name = "return.pdf") {
        // The host holds a pointer to `settings`, so a template set here reaches it without a new
        // host.
        settings.printTemplate = std::move(templateText);
        // The log is emptied first, so that a test which prints in a loop finds only the messages
        // of the latest print.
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
    // The known placeholders become 48 and 2017, the unknown `${unset}` becomes nothing, and
    // `${open`, which has no closing brace, is printed as it stands. The 48 and 1.334,50 that
    // follow in the expected text are the next columns of the row.
    const std::string label = "Zeile ${feld.kennzahl}/${export.meta.veranlagungszeitraum}${unset} ${open";
    ASSERT_EQ(print(replaced(builtIn, "Verbleiben", label)), TAVO_OK);
    EXPECT_THAT(workspace.textOfPdf(workspace.path("return.pdf")), HasSubstr("Zeile 48/2017 ${open 48 1.334,50"));
}

TEST_F(Engine, WalksTheStoredFieldsInTemplateOrderEachWithAFreshOverlay) {
    // The witness comes before the attendant that sets "feld.kz", so any value that it saw would be an earlier row's.
    ASSERT_EQ(print(replaced(builtIn, R"(klassenname="PropertyPublisherAttendant")", R"(klassenname="Witness")")),
              TAVO_OK);
    // 42 comes before 41, so the order is the template's and not that of the numbers. The office
    // name still shows its placeholder: the store holds the text unexpanded.
    EXPECT_THAT(Witness::events,
                ElementsAre("mode 2", "2", "März 2017", "Finanzamt ${export.meta.finanzamtname}", "Anmeldungssteuern",
                            "block", "block", "MZI 1", "42 unset Summe der einzubehaltenden Lohnsteuer",
                            StartsWith("41 unset "), "48 unset Verbleiben", StartsWith("49 "), StartsWith("61 "),
                            StartsWith("62 "), "83 unset Gesamtbetrag"));
}

TEST_F(Engine, TurnsAPrintExceptionIntoACodeAndLeavesOthersToThePlugin) {
    // The veto takes the place of a condition in the template, so the exception is thrown while
    // the engine evaluates it.
    EXPECT_EQ(print(replaced(builtIn, "Bedingung_nichtFuerFABestimmt", "Veto")), TAVO_PRINT_ABBRUCH_DRUCKVORBEREITUNG);
    EXPECT_THAT(log.str(), HasSubstr("veto:7: Einspruch"));

    // A period of "Q1" makes the print fail with an exception of another type. The engine lets
    // that one pass, and the plug-in catches it and answers with its general code.
    EXPECT_EQ(print(builtIn, replaced(example("march-2017"), "<Zeitraum>03", "<Zeitraum>Q1")), TAVO_GLOBAL_UNKNOWN);
    EXPECT_THAT(log.str(), HasSubstr("Es wurde eine Ausnahme beim Druck erzeugt und gefangen"));
    EXPECT_THAT(workspace.names(), ElementsAre());
}

TEST_F(Engine, AlignsATextInItsBoxAcrossAndDown) {
    // Kz48's label wraps to several lines, which make its row tall. Its amount, 1.334,50, stands in a frame that
    // begins 10 + 8 + 151 mm from the page's left edge (margin, row, text), 30 mm wide, with 1 mm inside the frame.
    std::string label = "Anfangswort";
    for (int i = 0; i < 40; ++i) {
        label += " Fuellwort";
    }
    label += " Schlusswort";
    // 10 + 8 + 151 is 169, and 1 mm inside the frame gives 170. The width loses 1 mm on both
    // sides, so 30 becomes 28.
    constexpr double textLeft = 170;
    constexpr double textWidth = 28;
    // `across` and `down` are the shares of the free room that lie left of the amount and above
    // it: 0 is left or top, 0.5 the middle, 1 the right. "rechts" is what the template already
    // has, and without OBEN a text is centred downwards.
    const struct {
        const char* ausrichtung;
        double across;
        double down;
    } cases[] = {
        {"rechts", 1, 0.5},
        {"LINKSOBEN", 0, 0},
        {"ZENTRIERTOBEN", 0.5, 0},
        {"RECHTSOBEN", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ausrichtung);
        std::string variant = replaced(builtIn, "\"Verbleiben\"", '"' + label + '"');
        variant =
            replaced(variant, R"(inhalt="feld.kzwert" xpos="151" breite="30" ausrichtung="rechts")",
                     std::string(R"(inhalt="feld.kzwert" xpos="151" breite="30" ausrichtung=")") + c.ausrichtung + '"');
        ASSERT_EQ(print(variant), TAVO_OK) << log.str();
        const auto words = wordsOnFirstPage(workspace, workspace.path("return.pdf"));
        // The label's first and last words mark its first and last lines, and so the top and
        // bottom of the row.
        ASSERT_TRUE(words.contains("Anfangswort") && words.contains("Schlusswort") && words.contains("1.334,50"));
        const WordBox first = words.at("Anfangswort");
        const WordBox last = words.at("Schlusswort");
        const WordBox amount = words.at("1.334,50");
        // If the label did not wrap, top and middle would fall together and the check below would
        // prove nothing.
        ASSERT_GT(last.top - first.top, 5);

        const double width = amount.right - amount.left;
        // For an amount 12 mm wide, 16 mm stay free: the left edge is expected at 170, 178 or 186
        // mm for left, centred and right.
        EXPECT_NEAR(amount.left, textLeft + c.across * (textWidth - width), 0.2);
        EXPECT_NEAR(amount.top, first.top + c.down * (last.top - first.top), 0.2);
    }
}

TEST_F(Engine, HangsAFreeTextAlignedToTheTopFromItsPoint) {
    // The watermark, turned level, at 150 mm from the top.
    const std::string watermark =
        R"(xpos="118" ypos="182" winkel="55.3"
                               fontgroesse="60" fett="ja" farbe="GRAU90" ausrichtung="zentriert")";
    const struct {
        const char* ausrichtung;
        bool belowItsPoint;
    } cases[] = {{"zentriert", false}, {"ZENTRIERTOBEN", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ausrichtung);
        // Leaving out `winkel` sets the text level, so that its box is a plain measure of its
        // height on the page.
        const std::string level =
            std::string(R"(xpos="105" ypos="150" fontgroesse="30" ausrichtung=")") + c.ausrichtung + '"';
        ASSERT_EQ(print(replaced(builtIn, watermark, level)), TAVO_OK) << log.str();
        const auto words = wordsOnFirstPage(workspace, workspace.path("return.pdf"));
        ASSERT_TRUE(words.contains("Unterlagen"));
        const WordBox box = words.at("Unterlagen");
        // A centred text has its point at half its height and thus begins above 150 mm. One
        // aligned to the top begins below it, though by less than 10 mm.
        EXPECT_EQ(box.top > 150, c.belowItsPoint) << box.top;
        EXPECT_LT(box.top, 160);
    }
}

TEST_F(Engine, RefusesAFaultyTemplateAndSaysWhy) {
    // None of the thousand elements is closed. The depth must therefore be noticed on the way in,
    // before the parser meets an end tag that does not fit.
    std::string nested;
    for (int i = 0; i < 1000; ++i) {
        nested += "<a>";
    }
    // Several faults sit just past a limit: 600.5 where 600 is allowed, 297.5 on a page 297 mm
    // high, and margins of 150 and 150 mm, which add up to 300. The lower limit for a font size is
    // the smallest normal `float`, so 1e-300 is refused even though it is above zero as a
    // `double`.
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
        {"fontgroesse=\"20\"", "fontgroesse=\"0\"",
         "<HaruDruckText> has fontgroesse '0', where it takes 1.1754943508222875e-38 to 600"},
        {"fontgroesse=\"20\"", "fontgroesse=\"1e-300\"", "fontgroesse '1e-300'"},
        {"fontgroesse=\"20\"", "fontgroesse=\"-5\"", "fontgroesse '-5'"},
        {"fontgroesse=\"20\"", "fontgroesse=\"600.5\"", "fontgroesse '600.5'"},
        {"breite=\"60\">", "breite=\"0\">",
         "<HaruDruckRechteck> has breite '0', where it takes more than 0 and at most 210"},
        {"breite=\"35\"", "breite=\"-35\"", "<HaruDruckText> has breite '-35'"},
        {"xpos=\"47\" breite=\"6\"", "xpos=\"47\" breite=\"2\"", "<HaruDruckText> leaves no room for its text"},
        {"xpos=\"82\" fontgroesse=\"20\"", "xpos=\"180\" fontgroesse=\"20\"", "leaves no room for its text"},
        {"xpos=\"139\" ypos=\"8\"", "xpos=\"-1\" ypos=\"8\"", "has xpos '-1', where it takes 0 to 210"},
        {"ypos=\"285\"", "ypos=\"297.5\"", "has ypos '297.5', where it takes 0 to 297"},
        {"xpos=\"118\" ypos=\"182\"", "xpos=\"318\" ypos=\"182\"", "<HaruDruckTextFrei> has xpos '318'"},
        {"randOben=\"25\" randUnten=\"25\"", "randOben=\"150\" randUnten=\"150\"",
         "<HaruLaufdatenbereich> leaves no room between its margins"},
        {"randLinks=\"10\"", "randLinks=\"-10\"", "has randLinks '-10'"},
        // With no width anywhere, the head used to grow longer than the page.
        {"", R"(breite="0")", "has breite '0'"},
    };
    // An empty `from` stands for every "breite".
    for (const auto& fault : faults) {
        const std::string variant = fault.from.empty()
                                        ? std::regex_replace(builtIn, std::regex(R"(breite="[^"]*")"), fault.to)
                                        : replaced(builtIn, fault.from, fault.to);
        EXPECT_EQ(print(variant), TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT) << fault.cause;
        EXPECT_THAT(log.str(), HasSubstr(fault.cause));
    }
    EXPECT_THAT(workspace.names(), ElementsAre());
    // The same engine, after all those refusals, still prints the sound template.
    EXPECT_EQ(print(builtIn), TAVO_OK);
}

TEST_F(Engine, FailsRatherThanLoseText) {
    // Without a space there is nowhere to break the line, so the text cannot be laid out in full.
    // The print has to fail instead of cutting it off, both for a word of the request and for an
    // added reason field.
    const std::string endless(50'000, 'x');
    const std::string xml = example("march-2017");
    EXPECT_EQ(print(builtIn, replaced(xml, "Holzweg", endless)), TAVO_PRINT_ABBRUCH_GENERIERUNG);
    EXPECT_EQ(print(builtIn, replaced(xml, "<Kz86>", "<Kz23_Begruendung>" + endless + "</Kz23_Begruendung><Kz86>")),
              TAVO_PRINT_ABBRUCH_GENERIERUNG);
    // A size that no text can be drawn in is the template's fault, not the request's.
    EXPECT_EQ(print(replaced(builtIn, "fontgroesse=\"20\"", "fontgroesse=\"0\"")),
              TAVO_PRINT_INITIALISIERUNG_FEHLERHAFT);
    EXPECT_EQ(print(builtIn, xml, "missing/return.pdf"), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(workspace.names(), ElementsAre());
    // A failed print must not be listed among the engine's PDFs either.
    EXPECT_TRUE(engine.pdfs().empty());
}

TEST_F(Engine, TellsAFullDiskFromAPathThatLeadsNowhere) {
    // `/dev/full` can be opened, but each write to it fails for lack of space. The link gives it
    // an ordinary name in the workspace, so this case gets past the opening at which
    // "missing/return.pdf" fails.
    ASSERT_EQ(workspace.run("ln -s /dev/full $W/full.pdf").status, 0);
    const struct {
        const char* name;
        ResultCode code;
        const char* reason;
    } cases[] = {
        {"missing/return.pdf", TAVO_PRINT_UNGUELTIGER_DATEI_PFAD, "No such file or directory"},
        {"full.pdf", TAVO_PRINT_ABBRUCH_GENERIERUNG, "No space left on device"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(print(builtIn, example("march-2017"), c.name), c.code) << c.name;
        EXPECT_THAT(log.str(), HasSubstr(c.reason)) << c.name;
    }
    EXPECT_TRUE(engine.pdfs().empty());
}

}  // namespace
}  // namespace tavo::standin::test
