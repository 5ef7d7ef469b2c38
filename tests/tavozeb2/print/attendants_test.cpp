/*
 * Feeds single fields to two print attendants and reads back the variables they set for the
 * layout. The property publisher exports the properties of a field, renamed or as they are, while
 * the Kiwo attendant fills the columns, spacing, marks and labels of a row. In both cases
 * beginField comes before onField, and the variables are read before that field ends. Problems
 * appear as log lines and not as exceptions, apart from one failed number conversion.
 */
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "tavozeb2/kiwo/kiwo_iterator_attendant.h"
#include "tavozeb2/print/attendants/property_publisher_attendant.h"
#include "tests/tavozeb2/print/print_fixture.h"

namespace tavo::zeb2 {
namespace {

using print2::DataItemDataField;

class PropertyPublisher : public PrintTest {
protected:
    // Runs the attendant in its order: parameters, start, field. beginField gives the field fresh
    // local variables, so a second publish does not see the feld.kennzahl of the first.
    void publish(SimplyTypedMap parameters, const DataField& field) {
        print2::PropertyPublisherAttendant attendant;
        attendant.setParameters(std::move(parameters));
        attendant.onStart(state);
        state.beginField();
        attendant.onField(state, field);
    }
};

TEST_F(PropertyPublisher, RenamesOnlyWhenMapping) {
    const DataItemDataField field(
        {.wert = "abc", .feldtyp = "String", .kennzahl = "42", .referenzId = "R1", .indices = {1, 7}});
    publish({{"exportModus", "mapping"}}, field);
    EXPECT_EQ(variable("feld.kennzahl"), "42");
    EXPECT_EQ(variable("feld.wert.laenge"), "3");
    // The index variables count from 1, so feld.index.2 is the second index, 7.
    EXPECT_EQ(state.getVariables(VariableScope::Local)->getIntVariable("feld.index.2"), 7);
    // In mapping mode these properties are not exported at all, not even under their old names. A
    // variable that does not exist reads as "unset".
    EXPECT_EQ(variable("feldformat") + variable("referenzid") + variable("wird.nicht.exportiert"), "unsetunsetunset");

    publish({}, field);
    // Without the mode the plain names are used, and the mapped name is now the one that is
    // missing.
    EXPECT_EQ(variable("kennzahl") + variable("feldformat") + variable("referenzid") + variable("feld.kennzahl"),
              "42StringR1unset");
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(PropertyPublisher, PassesOverWhatItCannotPublish) {
    // The mode is recognised in capitals too. farbe has no name to be mapped to and mzi has no
    // value; each costs a log line, and wert behind them is still published.
    publish({{"exportModus", "MAPPING"}}, DataItemDataField({}, {"", {{"farbe", 1}, {"mzi"}, {"wert", "x"}}}));
    EXPECT_EQ(variable("feld.wert"), "x");
    // A plain DataField is not the type this attendant works on, so it is logged as an error and
    // passed over.
    publish({}, DataField({}));
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("4 Fehlende Information, worunter die Property [farbe] "),
                                        "3 Unerwartete Typinformation, Property nicht exportiert: mzi",
                                        StartsWith("4 Fehler: aufruf mit DataField")));
}

class RowAttendant : public PrintTest {
protected:
    void row(const DataField& field) {
        // Opens the field but does not end it, so that its variables can still be read afterwards.
        state.beginField();
        attendant.onField(state, field);
    }

    void row(const std::string& field, const std::string& referenzId = "") {
        row(DataField({.feldkennung = kiwoPath(field), .feldtyp = "String", .referenzId = referenzId}));
    }

    kiwo::KiwoIteratorAttendant attendant;
};

TEST_F(RowAttendant, FillsTheRowsOfAReturn) {
    showReturn(
        "<Steuerfall><Lohnsteueranmeldung><Kz42>1234.50</Kz42><Kz23_Begruendung>Grund</Kz23_Begruendung>"
        "</Lohnsteueranmeldung></Steuerfall>");
    const auto columns = [this](const std::string& field) {
        row(*service->getDataField(kiwoPath(field)));
        return std::vector{variable("feld.sbkey"), variable("feld.kz"), variable("feld.kzwert"), variable("feld.wert")};
    };
    // The amount 1234.50 is written the German way, and the number in the field name becomes
    // feld.kz.
    EXPECT_THAT(columns("Kz42"), ElementsAre("99", "42", "1.234,50", "1.234,50"));
    // A text field gets neither a number nor an amount column, just its value.
    EXPECT_THAT(columns("Kz23_Begruendung"), ElementsAre("99", "unset", "unset", "Grund"));
    EXPECT_THAT(host.errors, IsEmpty());
}

TEST_F(RowAttendant, LogsWhatARowHasAndLacks) {
    show({});
    // This field has a Sachbereich and no Kennzahl, the next one the reverse; what is missing is
    // logged as well as what is set.
    row(DataField({.feldkennung = "/A", .feldtyp = "String", .sachbereich = "11"}));
    row(DataField({.feldkennung = "/B", .feldtyp = "String", .kennzahl = "42"}));
    EXPECT_THAT(
        host.lines,
        ElementsAre("1 Befuellung des Contexts mit Context-ID=3mit Werten aus Feld mit Kennung = /A",
                    "1 \tfeld.sb\t:\t11", "1 Keine Kennzahl fuer Feld mit ID=/A gesetzt", StartsWith("1 Befuellung "),
                    "1 Kein Sachbereich fuer Feld mit ID=/B gesetzt", "1 \tfeld.kz\t:\t42"));
}

TEST_F(RowAttendant, SpacesOnlyTheFirstRowOfABlockOrMzi) {
    show({});
    attendant.onVordruckStart(state, {"Anlage"}, 2);
    attendant.onBlockStart(state);
    attendant.onUntersachbereichStart(state, 3);
    row("Kz42");
    // 5 applies while no global variable gives another distance.
    EXPECT_EQ(variable("haru.platzDavor"), "5");
    row("Kz41");
    // The first row has used up the spacing, so the next one gets no variable at all.
    EXPECT_EQ(variable("haru.platzDavor"), "unset");

    state.endField();
    globals.setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    // Starting an Mzi asks for the space again without a new block, this time with the 2 from the
    // global variable.
    attendant.onMziStart(state, 4);
    row("Kz42");
    EXPECT_EQ(variable("haru.platzDavor"), "2");
    // The texts join to Anlage, 2, 3 and 4, the values handed to the start calls.
    EXPECT_EQ(variable("vordruck.name") + variable("vordrucknr") + variable("untersachbereich.aktuellerUSB") +
                  variable("mzibereich.aktuellerMZI"),
              "Anlage234");
}

TEST_F(RowAttendant, MarksRabeFields) {
    show({});
    // A reference id calls for a mark. Without a definition of it the attendant logs an error and
    // goes on.
    row("Kz42", "ref");
    EXPECT_THAT(host.errors, ElementsAre("Keine Definition fuer \"k_rabe_markierung\" gefunden"));
    globals.setStringVariable("k_rabe_markierung", "*");
    row("Kz42", "ref");
    EXPECT_EQ(variable("feld.rabemarkierung"), "*");
    row("Kz42");
    // Without a reference id the mark is set to the empty text, not left unset.
    EXPECT_EQ(variable("feld.rabemarkierung"), "");
}

// The label follows from the land behind the Empfaenger number and from the field name. Blanks
// around both recipient parts are ignored. A suffix adds its own text: where a land has no name
// for Kz68, ": Vorjahr" is all that is left. Kz70 has a label for 2401 without a suffix, but none
// with one.
TEST_F(RowAttendant, LabelsRowsByTheLandOfTheTaxOffice) {
    const struct {
        const char* kind;
        const char* empfaenger;
        const char* field;
        const char* label;
    } cases[] = {
        {"F", "1002", "Kz64", "Israelitische Kultussteuer"},
        {" F", " 9123\n", "Kz64", "Israelitische Bekenntnissteuer"},
        {"F", "5301", "Kz64_lfdJahr", "Jüdische Kultussteuer: laufendes Jahr"},
        {"F", "2801", "Kz64", "unset"},
        {"F", "2801", "Kz68_Vorjahr", ": Vorjahr"},
        {"F", "2701", "Kz68", "Freireligiöse Landesgemeinde Pfalz"},
        {"F", "2401", "Kz70", "Arbeiterkammerbeiträge"},
        {"F", "2401", "Kz70_Vorjahr", "unset"},
        {"L", "SL", "Kz70", "unset"},
    };
    for (const auto& c : cases) {
        show(addBlock("T1", c.kind, c.empfaenger), kiwo::getValidator());
        row(c.field);
        EXPECT_EQ(variable("feldtext"), c.label) << c.empfaenger << ' ' << c.field;
    }
    show(addBlock("T1", "F", "SL"), kiwo::getValidator());
    // The kind F calls for a number, and "SL" cannot be converted to one; this exception does
    // leave the attendant.
    EXPECT_THROW(row("Kz42"), boost::bad_lexical_cast);
}

TEST_F(RowAttendant, CopesWithABareState) {
    globals.setStringVariable("export.meta.veranlagungszeitraum", "2017");
    // The month 05 takes its year from the global variable, even with no data service, and prints
    // as 05.2017.
    const DataField month({.wert = "05", .feldtyp = "Datum", .format = "MM"});
    row(month);
    EXPECT_EQ(variable("feld.wert"), "05.2017");
    EXPECT_THAT(host.errors,
                IsSupersetOf({"Kann Service DataSetService zum Zugriff auf TaVoData nicht auffinden - wird ignoriert",
                              "DataSetService nicht gefunden - wird ignoriert", "No Data Service found!"}));

    // Now there is a service, but it has no data behind it, which gives a different error.
    offer(std::make_shared<Service>(nullptr));
    row(month);
    EXPECT_EQ(host.errors.back(), "Nutzdaten liegen nicht im erwarteten Format vor");

    // A state without any variable store: both start calls must log the problem and return.
    FormatState withoutStores;
    clearLog();
    attendant.onBlockStart(withoutStores);
    attendant.onMziStart(withoutStores, 1);
    EXPECT_THAT(
        host.errors,
        ElementsAre("Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                    "Kann auf den Variablenspeicher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!"));
}

TEST_F(RowAttendant, SpellsOutLegalForms) {
    const auto text = [this](const char* key) { return attendant.getRechtsformText(DataField({.wert = key})); };
    EXPECT_EQ(text("035"), "Gesellschaft mit beschränkter Haftung");
    // The whole text has to be a known key; a trailing letter is not cut off.
    EXPECT_EQ(text("35a"), "Schlüssel unbekannt");
    EXPECT_EQ(text("30"), "Schlüssel unbekannt");
}

TEST_F(RowAttendant, SpellsOutReligionsByYear) {
    const auto text = [this](const char* key, int year, const char* id = "") {
        return attendant.replaceReligionKey(state, DataField({id, key}), year);
    };
    // No service is offered yet, which gives an empty text and not the text for an unknown key.
    EXPECT_EQ(text("02", 2012), "");

    struct Companions : Service {
        using Service::Service;
        // Answers a path with a field whose value is that path, so the result reveals which field
        // was asked for.
        std::shared_ptr<const DataField> getDataField(std::string_view path) const override {
            return path.empty() ? nullptr : std::make_shared<DataField>(DataField({.wert = std::string(path)}));
        }
    };
    offer(std::make_shared<Companions>(nullptr));
    // The texts depend on the year: the same key is spelt differently from 2011 to 2012.
    EXPECT_EQ(text("02", 2011) + ' ' + text("02", 2012), "evangelisch Evangelisch");
    EXPECT_EQ(text("24", 2006), "jüdische Gemeinde Hamburg");
    // 24 is known for 2006 but not for 2005, and "2" is not padded to "02".
    for (const std::string& unknown : {text("24", 2005), text("06", 2012), text("25", 2011), text("2", 2012)}) {
        EXPECT_EQ(unknown, "Schlüssel unbekannt");
    }
    clearLog();
    // In 2012 the key 10 is replaced by the text of a companion field. Its number is the last step
    // of the path plus 20: 0100402 leads to 0100422, and 0101021 below to 0101041.
    EXPECT_EQ(text("10", 2012, "/Person/0100402"), "0100422");
    EXPECT_THAT(host.lines, ElementsAre("1 Veranlagerungszeitraum fuer Religion: 2012", "1 Religionskey wird ersetzt",
                                        "1 freieReligionField gelesen."));
    EXPECT_EQ(text("10", 2012, "0101021"), "0101041");
    // In 2011 the same key has a fixed text and no companion field is read.
    EXPECT_EQ(text("10", 2011, "/Person/0101009"), "sonstige");
}

}  // namespace
}  // namespace tavo::zeb2
