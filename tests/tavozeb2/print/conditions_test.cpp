#include "host/api/print/variable_names.h"
#include "tavozeb2/print/expressions/watermark_conditions.h"
#include "tests/tavozeb2/print/print_fixture.h"

namespace tavo::zeb2 {
namespace {

using print2::Basic_Bedingung;
using print2::Bedingung_istVorschau;
using print2::Bedingung_nichtFuerFABestimmt;
using Conditions = PrintTest;

TEST_F(Conditions, ChooseTheWatermark) {
    EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(state) || Bedingung_istVorschau().evaluate(state));
    globals.setStringVariable("export.tavoprint.betriebsmodus", "client");
    EXPECT_TRUE(Bedingung_istVorschau().evaluate(state)) << "an absent print mode counts as 0";
    EXPECT_FALSE(Bedingung_nichtFuerFABestimmt().evaluate(state));
    const struct {
        const char* betriebsmodus;
        const char* dokumentTyp;
        int printMode;
        const char* signiert;
        bool nichtFuerFA;
        bool vorschau;
    } cases[] = {
        {"client", "", 2, "ja", true, false},     {"client", "FZDoMStB", 2, "ja", true, false},
        {"client", "", 2, "nein", false, false},  {"client", "", 1, "ja", false, true},
        {"client", "", 0, "ja", false, true},     {"unbekannt", "", 3, "ja", false, true},
        {"unbekannt", "", 2, "ja", false, false}, {"server", "", 1, "ja", false, false},
        {"client", "FZD", 2, "ja", false, false}, {"client", "FZD", 1, "ja", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        globals.setStringVariable("export.tavoprint.betriebsmodus", c.betriebsmodus);
        globals.setStringVariable("export.dokument.typ", c.dokumentTyp);
        globals.setIntVariable(print2::getTAVOPRINT2_CONTEXT_PRINT_MODE(), c.printMode);
        globals.setStringVariable("export.steuerfall.istSigniert", c.signiert);
        EXPECT_EQ(Bedingung_nichtFuerFABestimmt().evaluate(state), c.nichtFuerFA);
        EXPECT_EQ(Bedingung_istVorschau().evaluate(state), c.vorschau);
    }
}

TEST_F(Conditions, EndThePrintWithoutGlobals) {
    FormatState bare;
    EXPECT_EQ(printExceptionOf([&] { Bedingung_istVorschau().evaluate(bare); }),
              "tavozeb2/print/expressions/Bedingung_istVorschau:33 Keine globalen Variablen gefunden - Bedingung ist "
              "Voraschau wird abgebrochen.");
    EXPECT_THAT(host.errors, ElementsAre(StartsWith("Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 ")));
}

TEST_F(Conditions, TestAField) {
    const DataField full({.kennzahl = "42", .indices = {2, 1}, .untersachbereich = 1});
    const DataField plain({.indices = {1, 2}});
    EXPECT_TRUE(Basic_Bedingung::hatKennzahl(&full) && Basic_Bedingung::istMziEins(&full));
    EXPECT_FALSE(Basic_Bedingung::hatUntersachbereich(&full, state)) << "no data-set service";
    EXPECT_THAT(host.errors, ElementsAre("Kann Service DataSetService zum Zugriff auf TaVoData nicht auffinden - "
                                         "Bedingung wird ignoriert"));
    show({});
    EXPECT_TRUE(Basic_Bedingung::hatUntersachbereich(&full, state));
    for (const DataField* field : {&plain, static_cast<const DataField*>(nullptr)}) {
        EXPECT_FALSE(Basic_Bedingung::hatKennzahl(field) || Basic_Bedingung::istMziEins(field) ||
                     Basic_Bedingung::hatUntersachbereich(field, state));
    }
    globals.setStringVariable("export.dokument.typ", "KEeU");
    EXPECT_FALSE(Basic_Bedingung::hatUntersachbereich(&full, state));
}

TEST_F(Conditions, NoticeANewSachbereich) {
    show({});
    EXPECT_FALSE(Basic_Bedingung::istNeuerSachbereich(state));
    const auto isNew = [this](const char* sachbereich) {
        service->setCurrentDataField(std::make_shared<DataField>(DataField({.sachbereich = sachbereich})));
        return Basic_Bedingung::istNeuerSachbereich(state);
    };
    EXPECT_FALSE(isNew(""));
    EXPECT_TRUE(isNew("11"));
    globals.setStringVariable(print2::getContext_KEY_LETZTER_SB(), "11");
    EXPECT_FALSE(isNew("11"));
    EXPECT_TRUE(isNew("12"));
}

TEST_F(Conditions, SayWhatTheirTestsFind) {
    show({});
    clearLog();
    const DataField full({.kennzahl = "42", .indices = {2, 1}, .untersachbereich = 1});
    const DataField second({.indices = {1, 2}});
    const DataField bare({});
    for (const DataField* field : {&full, &second, &bare, static_cast<const DataField*>(nullptr)}) {
        Basic_Bedingung::hatKennzahl(field);
        Basic_Bedingung::istMziEins(field);
    }
    Basic_Bedingung::hatUntersachbereich(&full, state);
    Basic_Bedingung::hatUntersachbereich(&second, state);
    EXPECT_THAT(host.lines,
                ElementsAre("1 eine kennzahl vorhanden ", "1 Mzi ist 1", "1 kein Mzi", "1 keine Daten vorhanden",
                            "1 keine Daten vorhanden", "1 hat USB", "1 hat kein USB"));

    clearLog();
    Basic_Bedingung::istNeuerSachbereich(state);
    for (const char* sachbereich : {"", "11"}) {
        service->setCurrentDataField(std::make_shared<DataField>(DataField({.sachbereich = sachbereich})));
        Basic_Bedingung::istNeuerSachbereich(state);
    }
    globals.setStringVariable(print2::getContext_KEY_LETZTER_SB(), "11");
    Basic_Bedingung::istNeuerSachbereich(state);
    service->setCurrentDataField(std::make_shared<DataField>(DataField({.sachbereich = "12"})));
    Basic_Bedingung::istNeuerSachbereich(state);
    EXPECT_THAT(host.lines, ElementsAre("1 keine Daten vorhanden", "1 Kein aktueller Sachbereich",
                                        "1 Kein vorangangener Sachbereich", "1 Letzter Sachbereich ist=11",
                                        "1 Letzter Sachbereich ist=11", "1 Aktueller Sachbereich ist=12"));
}

}  // namespace
}  // namespace tavo::zeb2
