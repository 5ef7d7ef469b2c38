#include <string>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "tavozeb2/kiwo/kiwo_vorbereitung.h"
#include "tavozeb2/print/fixations/base_fixation2.h"
#include "tests/tavozeb2/print/print_fixture.h"

namespace tavo::zeb2 {
namespace {

using print2::businesslogic::BaseFixation2;
using print2::businesslogic::PersonKind;
using print2::businesslogic::StructuredSender;

class Fixation : public PrintTest {
protected:
    Fixation() {
        globals.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), 2);
        globals.setStringVariable("tavo.print.tavoPrintVersion", "5, 1, 0");
    }

    void run(print2::FormatFixationExternalClass&& fixation) {
        exports = {};
        fixation.execute(state, parameters, exports);
    }

    void prepareSteuerfall(const std::string& content) {
        showReturn("<Steuerfall>" + content + "</Steuerfall>");
        run(kiwo::KiwoVorbereitung());
    }

    std::string exported(std::string_view name) const { return exports.getStringVariable(name).value_or("unset"); }

    /// The lines of a sender block that are set, each followed by "|".
    std::string sender(int number) const {
        std::string lines;
        for (const char* line : {".ueberschrift", ".name", ".strasseMitHausNr", ".plzort", ".telefonnr", ".email"}) {
            if (const auto text = exports.getStringVariable("export.absender." + std::to_string(number) + line)) {
                lines += *text + '|';
            }
        }
        return lines;
    }

    SimplyTypedMap parameters{
        {"feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname"},
        {"feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name"},
        {"prefix.steuernummer", "Steuernummer "},
        {"stpfl.name.optional", "ja"},
        {"feldvariablen.feldids", kiwoPath("Kz86")},
        {"feldvariablen.feldids.optional", kiwoPath("Kz90") + ",," + kiwoPath("Kz10")},
        {"prefix.feldvariablen", "export.feld."},
        {"absender.prefix.telefonnr", "Tel. "},
        {"absender.prefix.email", "Mail "},
        {"absender.datenlieferant.ueberschrift", "Von"},
        {"absender.unternehmer.ueberschrift", "Für"},
        {"absender.berater.ueberschrift", "Fragen"},
    };
    SimplyTypedMap exports;
    BaseFixation2 base;
};

TEST_F(Fixation, ExportsTheHeadOfAReturn) {
    header.fileNamePart = "_LStA_";
    header.transmissionTime = "20170310143005";
    header.hashcode = "C0FFEE";
    header.footerText = "Fuß";
    header.signiert = true;
    showReturn(R"(<DatenLieferant>
        <Name>Lohnbüro</Name><Strasse>Weg 1</Strasse><PLZ>80331</PLZ><Ort>München</Ort><Email>a@b.de</Email>
      </DatenLieferant>
      <Steuerfall>
        <Berater><Name>Huber</Name><Vorname>Eva</Vorname><Telefon>089</Telefon></Berater>
        <Mandant><Name>Muster</Name><Vorname>Max</Vorname></Mandant>
        <Unternehmer><Bezeichnung>Muster GmbH</Bezeichnung><Email>c@d.de</Email></Unternehmer>
        <Lohnsteueranmeldung>
          <Jahr>2017</Jahr><Zeitraum>03</Zeitraum><Steuernummer>9123045678902</Steuernummer><Kz10>1</Kz10><Kz86>3</Kz86>
        </Lohnsteueranmeldung>
      </Steuerfall>)",
               "\"F\"> 9123\n");
    run(kiwo::KiwoVorbereitung());

    const std::pair<std::string, std::string> expected[] = {
        {"export.anmeldungszeitraum", "März 2017"},
        {"export.steuernummer", "Steuernummer 123/456/78902"},
        {"export.steuernamen", "Muster Max"},
        {"export.meta.finanzamtname", "Musterstadt Nord"},
        {"export.meta.unterfallart", "64"},
        {"export.steuerfall.anmeldetyp", "64"},
        {"export.meta.programmversion", "gedruckt mit TaVo-Print 5.1/Kiwo_2017 43.2.4"},
        {"export.meta.datenuebermittlung.datum", "10.03.2017"},
        {"export.meta.datenuebermittlung.zeit", "14:30:05"},
        {"export.meta.fusstext", "Fuß"},
        {"export.meta.copyright", ""},
        {"export.hashcode", "C0FFEE"},
        {"export.feld." + kiwoPath("Kz86"), "3"},
        {"export.feld." + kiwoPath("Kz10"), "1"},
        {"export.feld." + kiwoPath("Kz90"), "unset"},
        {"tavoprint.output.filename", "2017_LStA_9123045678902.pdf"},
    };
    for (const auto& [name, text] : expected) {
        EXPECT_EQ(exported(name), text) << name;
    }
    EXPECT_EQ(sender(1), "Von|Lohnbüro|Weg 1|80331 München|Mail a@b.de|");
    EXPECT_EQ(sender(2), "Für|Muster GmbH ||Mail c@d.de|");
    EXPECT_EQ(sender(3), "Fragen|Eva Huber||Tel. 089|");
    EXPECT_EQ(variable("export.steuerfall.istSigniert"), "ja");
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(Fixation, FallsBackWhereDataAreMissing) {
    header.preview = true;
    showReturn("<DatenLieferant><Ort>Ulm</Ort></DatenLieferant>", R"("L">BY)");
    run(kiwo::KiwoVorbereitung());
    EXPECT_EQ(exported("export.anmeldungszeitraum"), "Kalenderjahr ");
    EXPECT_EQ(exported("export.meta.finanzamtname"), "BY");
    EXPECT_EQ(exported("export.steuernamen"), "");
    EXPECT_EQ(exported("tavoprint.output.filename"), "_Preview.pdf");
    for (const char* name :
         {"export.steuernummer", "export.hashcode", "export.meta.fusstext", "export.meta.datenuebermittlung.datum"}) {
        EXPECT_EQ(exported(name), "unset") << name;
    }
    EXPECT_EQ(sender(1) + sender(2), "Von|||Ulm|");
    EXPECT_THAT(host.errors, ElementsAre("Kann Namen fuer Finanzamt mit Nr=BY nicht ermitteln - vermerke Nummer",
                                         "Kann Steuernummer nicht in das laenderspezifische Format konvertieren"));
}

TEST_F(Fixation, ChoosesTheAddressOfASenderAndMovesALoneAdviserUp) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Hausnummer>007</Hausnummer><HNrZusatz>a</HNrZusatz><PLZ>1</PLZ><Postfach>9</Postfach>", "Weg 7 a|1 Ulm|"},
        {"<AuslandsPLZ>2</AuslandsPLZ><Land>CH</Land><GKPLZ>3</GKPLZ>", "Weg|2 Ulm CH|"},
        {"<GKPLZ>3</GKPLZ><Postfach>9</Postfach><PostfachOrt>Kiel</PostfachOrt>", "Weg|3 Kiel|"},
        {"<Postfach>9</Postfach><PostfachPLZ>4</PostfachPLZ>", "Postfach 9|4 Ulm|"},
        {"", "Weg||"},
    };
    for (const auto& [fields, lines] : cases) {
        prepareSteuerfall(
            "<Unternehmer><Vorname>Max</Vorname></Unternehmer>"
            "<Berater><Name>Huber</Name><Str>Weg</Str><Ort>Ulm</Ort>" +
            fields + "</Berater>");
        EXPECT_EQ(sender(2), "Fragen|Huber|" + lines);
        EXPECT_EQ(sender(3), "");
    }
}

TEST_F(Fixation, NeedsAServiceABlockAndGlobals) {
    const auto failure = [this](FormatState& in) {
        return printExceptionOf([&] { base.execute(in, parameters, exports); });
    };
    const std::string file = "tavozeb2/print/fixations/BaseFixation2:";
    EXPECT_THAT(failure(state), StartsWith(file + "99 DataSetService nicht vorhanden"));
    EXPECT_THAT(printExceptionOf([&] { base.exportOperatingMode(state, globals); }), StartsWith(file + "157 "));
    run(kiwo::KiwoVorbereitung());
    EXPECT_THAT(host.lines, IsEmpty());
    EXPECT_FALSE(base.exportSender(state, parameters, exports, {}, {}));

    offer(std::make_shared<Service>(nullptr));
    EXPECT_THAT(failure(state), StartsWith(file + "104 Keine Steuerfalldaten vorhanden."));
    run(kiwo::KiwoVorbereitung());
    EXPECT_EQ(host.errors.back(), "Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!");

    show({});
    FormatState withoutStores;
    withoutStores.addService(Service::getDataSetServiceName(), service);
    EXPECT_THAT(failure(withoutStores), StartsWith(file + "111 Keine globalen Variablen"));
    EXPECT_THAT(printExceptionOf([&] { base.isSigned(nullptr); }), StartsWith(file + "653 "));
    EXPECT_THAT(exports.getEntries(), IsEmpty());
}

TEST_F(Fixation, DerivesTheOperatingModeOnce) {
    struct Hooks : BaseFixation2 {
        void onClientMode(print2::FormatStateVariables&) override { called += "+client"; }
        void onServerMode(print2::FormatStateVariables&) override { called += "+server"; }
        std::string called;
    };
    show({});
    const std::pair<const char*, std::string> cases[] = {{"1", "server+server"},
                                                         {"2", "client+client"},
                                                         {"7", "unbekannt"},
                                                         {"x", "unbekannt"},
                                                         {nullptr, "client+client"}};
    for (const auto& [given, outcome] : cases) {
        print2::FormatStateVariables store;
        if (given != nullptr) {
            store.setStringVariable("tavo.betriebsmodus", given);
        }
        Hooks fixation;
        fixation.exportOperatingMode(state, store);
        store.setStringVariable("tavo.betriebsmodus", "1");
        fixation.exportOperatingMode(state, store);
        EXPECT_EQ(store.getStringVariable("export.tavoprint.betriebsmodus").value_or("") + fixation.called, outcome);
    }
    EXPECT_THAT(host.errors, ElementsAre("Unbekannter Betriebsmodus von tavoprint: 7",
                                         "Unbekannter Betriebsmodus von tavoprint: 0"));
}

TEST_F(Fixation, MarksTestCasesAndKeepsAnEarlierSignatureMark) {
    show({});
    for (const auto& [marker, testfall] :
         Values{{"", "nein"}, {"0", "nein"}, {"000000000", "nein"}, {"00", "ja"}, {"700000004", "ja"}}) {
        header.testmerker = marker;
        run(BaseFixation2());
        EXPECT_EQ(exported("export.steuerfall.istTestfall"), testfall) << marker;
        EXPECT_EQ(exported("datensatz.testmerker"), marker);
        header.signiert = true;
    }
    EXPECT_EQ(variable("export.steuerfall.istSigniert"), "nein");
}

TEST_F(Fixation, TellsTheLogWhatItFoundInTheHeader) {
    show({});
    header.versandart = "Post";
    run(BaseFixation2());
    EXPECT_THAT(
        host.lines,
        ElementsAre("1 Steuerfall Versandart: Post", "1 Steuerfall Versandart: Post",
                    "1 Ausdruck gilt als nicht signiert", "1 Testmerker: ", "1 Hersteller: 12345",
                    "1 Steuerfall ist kein Testfall",
                    "3 Betriebsmodus per Variable tavo.betriebsmodus NICHT angegeben - Annahme: Client - Betrieb",
                    "1 Uebermittlungszeitpunkt nicht gesetzt!",
                    "1 Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus "
                    ">DEBUG< moeglich ist!"));

    clearLog();
    header.testmerker = "1";
    header.transmissionTime = "20170310143005";
    globals.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), 3);
    run(BaseFixation2());
    EXPECT_THAT(host.lines, ElementsAre("1 Steuerfall Versandart: Post", "1 Ausdruck gilt bereits als signiert: nein",
                                        "1 Testmerker: 1", "1 Hersteller: 12345", "1 Steuerfall ist ein Testfall"));

    print2::FormatStateVariables server;
    server.setStringVariable("tavo.betriebsmodus", "1");
    clearLog();
    base.exportOperatingMode(state, server);
    EXPECT_THAT(host.lines, ElementsAre("1 TaVoPrint Betriebsmodus: server"));
}

TEST_F(Fixation, NamesThePrintMode) {
    show({});
    const std::pair<int, std::string> cases[] = {{0, "UNKNOWN|Unbekannter Druckmodus"},
                                                 {1, "PREVIEW|*** Vorschau ***"},
                                                 {2, "LIVE| "},
                                                 {3, "DEBUG|*** Debugversion ***"},
                                                 {-1, "UNGUELTIG|Ungueltiger Druckmodus"}};
    for (const auto& [mode, texts] : cases) {
        globals.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), mode);
        run(BaseFixation2());
        EXPECT_EQ(exported("export.druckmodus") + '|' + exported("export.druckmodus.hinweis"), texts);
    }
    EXPECT_THAT(host.errors, ElementsAre("Unbekannter Druckmodus", "Ungueltiger Druckmodus"));
}

TEST_F(Fixation, HandsEachListedFieldToTheHostAsItStands) {
    struct Recording : BaseFixation2 {
        bool exportDataField(FormatState&, std::string_view fieldId, SimplyTypedMap&, std::string_view variableName,
                             bool optional, std::string_view prefix) override {
            calls.push_back(std::string(fieldId) + '|' + std::string(variableName) + '|' +
                            (optional ? "optional" : "") + '|' + std::string(prefix));
            return true;
        }
        std::vector<std::string> calls;
    } fixation;
    parameters = {{"list", "/B, /A,,/C"}, {"prefix.feldvariablen", "export.feld."}};
    fixation.exportFieldVariables(state, parameters, exports, "list", /*optional=*/true);
    fixation.exportFieldVariables(state, parameters, exports, "absent", /*optional=*/false);
    EXPECT_THAT(fixation.calls, ElementsAre("/B|export.feld./B|optional|", " /A|export.feld. /A|optional|",
                                            "|export.feld.|optional|", "/C|export.feld./C|optional|"));
}

TEST_F(Fixation, WritesTheVersionsAsDottedNumbers) {
    const std::pair<std::string, std::string> versions[] = {
        {"43, 2, 4, 0", "43.2.4"}, {"5, 1, 0", "5.1"}, {" 7 ", "7"}, {"", ""}};
    for (const auto& [given, written] : versions) {
        EXPECT_EQ(base.formatVersion(given), written) << given;
    }
    EXPECT_EQ(base.stripCheckPrefix("checkKiwo_2017") + ' ' + base.stripCheckPrefix("Kiwo_check"),
              "Kiwo_2017 Kiwo_check");

    globals.setStringVariable("tavo.print.tavoPrintVersion", "");
    globals.setStringVariable("tavo.print.PluginName", "checkKiwo_2017");
    globals.setStringVariable("tavo.print.PluginVersion", "43, 2, 4, 0");
    base.exportVersionInfo(show({}), globals, exports);
    EXPECT_EQ(exported("export.meta.programmversion"), "gedruckt mit TaVo-Print /Kiwo_2017 43.2.4");
}

TEST_F(Fixation, ExportsDebugVariablesUpToTheFirstGap) {
    struct DebugFields : Service {
        using Service::Service;
        std::shared_ptr<const DataField> getDataField(std::string_view path) const override {
            if (path == "D.4") {
                return nullptr;
            }
            const print2::Property name{path == "D.2" ? "other" : "D", "for " + std::string(path)};
            return std::make_shared<print2::DataItemDataField>(print2::FieldDescription{.wert = "x"},
                                                               print2::AbstractDataItem("item", {name}));
        }
    };
    offer(std::make_shared<DebugFields>(&show({})));
    base.exportDebugVariables(state, exports, "D");
    EXPECT_THAT(exports.getEntries(), IsEmpty());

    globals.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), 3);
    base.exportDebugVariables(state, exports, "D");
    EXPECT_THAT(exports.getEntries(), ElementsAre(Pair("for D.1", "x"), Pair("for D.3", "x")));
    EXPECT_THAT(host.errors, ElementsAre(StartsWith("Bei Feld mit ID >D< ist die Eigenschaft >item< nicht gesetzt.")));
}

TEST_F(Fixation, SpellsOutThePeriod) {
    for (const auto& [code, text] : Values{{"1", "Januar 2017"},
                                           {"12", "Dezember 2017"},
                                           {"19", "Kalenderjahr 2017"},
                                           {"44", "4. Kalendervierteljahr 2017"},
                                           {"13", " 2017"}}) {
        base.exportPeriod(exports, "period", "2017", code);
        EXPECT_EQ(exported("period"), text);
    }
    EXPECT_THAT(host.errors,
                ElementsAre("Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: 13 - wird ignoriert"));
    EXPECT_THROW(base.exportPeriod(exports, "period", "2017", "Q1"), boost::bad_lexical_cast);
}

TEST_F(Fixation, JoinsTheNamesOfTwoTaxpayers) {
    const auto names = [this](Values values) {
        show(values);
        exports = {};
        base.exportTaxpayerNames(*service, parameters, exports);
        return exported("export.steuernamen");
    };
    parameters = {{"stpfl.name.optional", "ja"}};
    EXPECT_EQ(names({}), "unset");

    parameters = {{"feldid.stpfl1.nachname", "/N1"},
                  {"feldid.stpfl1.vorname", "/V1"},
                  {"feldid.stpfl2.nachname", "/N2"},
                  {"feldid.stpfl2.vorname", "/V2"}};
    EXPECT_EQ(names({{"/N1", "Alt"}, {"/V1", "Max"}, {"/N2", "Neu"}, {"/V2", "Eva"}}), "Alt Max und Neu Eva");
    EXPECT_EQ(names({{"/V1", "Max"}, {"/V2", "Eva"}}), "Max und Eva");
    EXPECT_EQ(names({{"/N2", "Neu"}}), "unset");
    EXPECT_THAT(host.errors, ElementsAre(testing::HasSubstr("Entweder >/N1< oder >/V1< muss")));
}

TEST_F(Fixation, ExportsAStructuredSender) {
    StructuredSender paths{
        .basePath = "/S/",
        .person = {.titel = "Titel", .bezeichnung = "Firma", .vorname = "Vorname", .name = "Name", .telefon = "Tel"},
        .inland = {.strasse = "Str", .hausnummer = "Nr", .plz = "PLZ", .ort = "Ort"},
        .ausland = {.plz = "Code", .ort = "Ort", .land = "Land"},
        .postfach = {.ort = "Ort", .postfach = "Fach"},
    };
    const auto block = [&](PersonKind kind, Values values) {
        show(values);
        exports = {};
        paths.kind = kind;
        const bool done = base.exportSenderBlock(state, parameters, exports, {4, "An"}, paths);
        return sender(4) + (done ? "" : "false");
    };
    EXPECT_EQ(block(PersonKind::FullName, {{"/S/Titel", "Dr."},
                                           {"/S/Vorname", "Eva"},
                                           {"/S/Name", "Alt"},
                                           {"/S/Str", "Weg"},
                                           {"/S/Nr", "1"},
                                           {"/S/PLZ", "2"},
                                           {"/S/Tel", "3"}}),
              "An|Dr. Eva Alt|Weg 1|2|Tel. 3|");
    EXPECT_EQ(block(PersonKind::Name, {{"/S/Name", "Alt"}, {"/S/Code", "4"}, {"/S/Ort", "Bern"}, {"/S/Land", "CH"}}),
              "An|Alt||CH 4 Bern|");
    EXPECT_EQ(block(PersonKind::Bezeichnung, {{"/S/Firma", "AG"}, {"/S/Fach", "5"}, {"/S/Ort", "Ulm"}}),
              "An|AG|Postfach 5|Ulm|");
    EXPECT_EQ(block(PersonKind::Bezeichnung, {{"/S/Name", "Alt"}}), "An|false");
}

TEST_F(Fixation, ExportsTheClosingBlocksOfADocument) {
    const std::string description = "export.block103031.beschreibung";
    const print2::businesslogic::DocumentBlockParameters names{"d1", "d2", "s1", "s2", "line"};
    parameters = {{"d1", "Eins. Zwei.5. "}, {"d2", "Drei. Vier."}, {"s2", "Ort, Datum"}, {"line", "___"}};

    base.exportDocumentBlocks(false, false, names, parameters, exports);
    EXPECT_EQ(exported(description) + exported("export.block1030.unterschriftlinie"), "Ort, Datum___");
    base.exportDocumentBlocks(true, false, names, parameters, exports);
    EXPECT_EQ(exported(description), "Drei. Vier.");

    exports = {{"export.dokument.typ", "FZD"}};
    base.exportDocumentBlocks(true, true, names, parameters, exports);
    EXPECT_THAT(exports.getEntries(), ElementsAre(Pair(description, "-"), Pair(description + ".1", "Eins."),
                                                  Pair(description + ".2", "Zwei.5."), Pair(description + ".3", ""),
                                                  Pair("export.dokument.typ", "FZD")));
}

}  // namespace
}  // namespace tavo::zeb2
