#include "tavozeb2/print/print_daten.h"

#include <algorithm>
#include <vector>

#include <boost/lexical_cast/bad_lexical_cast.hpp>

#include "tavozeb2/print/renumbering.h"
#include "tests/tavozeb2/print/print_fixture.h"

namespace tavo::zeb2 {
namespace {

using PrintView = PrintTest;

TEST_F(PrintView, DescribesTheFieldsOfAReturn) {
    PrintDaten& daten = showReturn(
        "<Steuerfall><Lohnsteueranmeldung><Jahr>2017</Jahr><Kz42>1234.50</Kz42><Kz23_Begruendung>x</Kz23_Begruendung>"
        "</Lohnsteueranmeldung></Steuerfall>");
    const ZEBIdentifier kz42 = first(kiwoPath("Kz42"));
    EXPECT_EQ(daten.getWert(kz42), "1234.50");
    EXPECT_EQ(daten.getFeldtyp(kz42), "GeldBetragMitCent");
    EXPECT_EQ(daten.getNachkommastellen(kz42), 2);
    EXPECT_EQ(daten.getKennzahl(kz42), "42");
    EXPECT_THAT(daten.getFeldbezeichnung(kz42), testing::EndsWith("/Lohnsteueranmeldung[1]/Kz42[1]"));
    EXPECT_EQ(daten.getNachkommastellen(first(kiwoPath("Kz23_Begruendung"))), -1);
    EXPECT_EQ(daten.getKennzahl(first(kiwoPath("Kz23_Begruendung"))), "");
    EXPECT_FALSE(daten.hatRabeDaten());
    EXPECT_THAT(host.lines, IsEmpty());
}

TEST_F(PrintView, AnswersDefaultsForUnknownFieldsAndWarns) {
    PrintDaten& daten = show({});
    EXPECT_EQ(daten.getFeldtyp(first("/_intern")), "");
    EXPECT_THAT(host.lines, IsEmpty());

    EXPECT_EQ(daten.getNachkommastellen(first("/Fremd")), 0);
    EXPECT_EQ(daten.getKennzahl(first("/")), "");
    EXPECT_EQ(daten.getOberflaechenwert("", "key"), "key");
    EXPECT_THAT(host.lines, ElementsAre("3 Meta-Informationen zum Feld /Fremd nicht gefunden",
                                        "3 Meta-Informationen zum Feld / nicht gefunden",
                                        "3 Meta-Informationen zum Feld  nicht gefunden"));
}

TEST_F(PrintView, ChoosesTheSachbereichByTheIndexFieldUnlessSwitchedOff) {
    PrintDaten& daten = show({{"/Antrag/Partner/Rolle", "B"}, {"/Antrag/Partner/Lohn", "1.00"}});
    const ZEBIdentifier lohn("/Antrag/Partner/Lohn", {1, 2, 1});
    EXPECT_EQ(daten.getWert(lohn), "1.00");
    EXPECT_EQ(daten.getSachbereich(lohn) + '/' + daten.getKennzahl(lohn), "48/110");

    daten.setSbKzAbfrage(true);
    EXPECT_EQ(daten.getSachbereich(lohn) + daten.getKennzahl(lohn), "");
}

TEST_F(PrintView, TranslatesEnumerationKeys) {
    PrintDaten& daten = show({});
    EXPECT_EQ(daten.getOberflaechenwert("/Antrag/Person/Religion", "rk"), "römisch-katholisch");
    EXPECT_EQ(daten.getOberflaechenwert("/Antrag/Person/Religion", "xx"), "xx");
    EXPECT_EQ(daten.getOberflaechenwert("/Antrag/Titel", "rk"), "rk");
    EXPECT_THAT(host.lines, ElementsAre("3 Schluesselwert 'xx' ist fuer /Antrag/Person/Religion nicht definiert",
                                        "2 Oberflaechenwert konnte nicht bestimmt werden, Feldname: /Antrag/Titel"));
}

TEST_F(PrintView, FindsFirstInstancesByPath) {
    ZEBDaten& block = addBlock();
    block.addWert(first("/Antrag/Anzahl"), "1");
    block.addWert(first("/Antrag/Person/Name"), "2");
    block.addWert(ZEBIdentifier("/Antrag/Person/PLZ", {1, 1}), "3");
    block.addWert(ZEBIdentifier("/Betrieb/Firma", {1, 1}, 1), "4");
    PrintDaten daten(block, 0, 1, nullptr, header, "", defdaten);
    EXPECT_THROW(daten.existiertFeld("/Antrag/Anzahl"), std::logic_error);

    const auto withoutIndexFields = [](rules::DatenartDefinition datenart, bool q47dv) {
        datenart.q47dv = q47dv;
        std::vector containers(std::begin(rules::test::sample::container), std::end(rules::test::sample::container));
        std::ranges::for_each(containers, [](auto& container) { container.indexFields = {}; });
        return rules::test::makeSampleDatenart(datenart, containers);
    };
    const auto byPath = withoutIndexFields(rules::test::sample::datenart, true);
    sampleValidator.meta = byPath.get();
    show(block, sampleValidator);
    std::string values;
    for (const auto cursor = view->createIterator("/Antrag/Person/Name"); cursor->hasNext(); cursor->next()) {
        values += cursor->getWert();
    }
    EXPECT_EQ(values, "234");
    for (const char* absent : {"/Antrag/Person/PLZ", "/Betrieb/Firma", "TavoPrintDebugVariable.1", ""}) {
        EXPECT_FALSE(view->existiertFeld(absent)) << absent;
        EXPECT_EQ(view->createIterator(absent), nullptr) << absent;
    }

    const auto byName = withoutIndexFields(rules::test::sample::datenart, false);
    sampleValidator.meta = byName.get();
    EXPECT_TRUE(view->existiertFeld("/Antrag/Person/PLZ"));
    EXPECT_FALSE(view->existiertFeld("/Antrag/Person/Name"));
}

TEST_F(PrintView, FindsFieldsByTheirUniqueNames) {
    PrintDaten& daten = show({{"/Antrag/Person/PLZ", "80331"}});
    EXPECT_EQ(daten.findeEindeutigenPfad("PLZ"), "/Antrag/Person/PLZ");
    EXPECT_EQ(daten.getEindeutigenWert("PLZ"), "80331");
    EXPECT_EQ(daten.getEindeutigenWert("Titel"), "");
    EXPECT_EQ(printExceptionOf([&] { daten.getEindeutigenWert("Name"); }),
              "print/PrintDaten:768 Feld \"Name\" ist nicht in Daten vorhanden oder ist nicht eindeutig.");
}

class Renumbering : public PrintTest {
protected:
    static ZEBIdentifier in(const std::string& field, int instance) { return {"/Antrag/" + field, {1, instance, 1}}; }

    void addPosten(int instance, const std::string& key, const std::string& text) {
        if (!key.empty()) {
            block.addWert(in("Posten/PostenNr", instance), key);
        }
        block.addWert(in("Posten/PostenText", instance), text);
    }

    /// "instance=value" for each instance of a field.
    std::vector<std::string> instancesOf(const std::string& field) const {
        std::vector<std::string> instances;
        for (const auto& [id, wert] : block.getWerte()) {
            if (id.getName() == "/Antrag/" + field) {
                instances.push_back(std::to_string(id.getIndices()[1]) + '=' + wert);
            }
        }
        return instances;
    }

    void renumber() { renumberInstances(block, rules::test::sampleDatenart()); }

    ZEBDaten& block = addBlock();
};

TEST_F(Renumbering, OrdersNumbersByValueAndMovesTheirReferences) {
    addPosten(1, "20", "twenty");
    addPosten(2, "3", "three");
    block.getRabeDaten().setRabeId("R");
    block.getRabeDaten().addReferenzId(in("Posten/PostenText", 1), "ref");
    show(block, sampleValidator);
    EXPECT_THAT(instancesOf("Posten/PostenText"), ElementsAre("1=three", "2=twenty"));
    EXPECT_EQ(view->getRabeWert(in("Posten/PostenText", 1)), "");
    EXPECT_EQ(view->getRabeWert(in("Posten/PostenText", 2)), "ref");
    EXPECT_EQ(block.getRabeDaten().getRabeId(), "R");
}

TEST_F(Renumbering, MergesEqualKeysAndPutsInstancesWithoutOneLast) {
    addPosten(1, "", "keyless");
    addPosten(2, "7", "kept");
    addPosten(3, "7", "dropped");
    addPosten(4, "9", "nine");
    renumber();
    EXPECT_THAT(instancesOf("Posten/PostenText"), ElementsAre("1=kept", "3=nine", "4=keyless"));
}

TEST_F(Renumbering, FollowsTheEnumerationAfterFillingInItsDefault) {
    block.addWert(in("Partner/Rolle", 1), "B");
    block.addWert(in("Partner/Lohn", 1), "2.00");
    block.addWert(in("Partner/Lohn", 2), "1.00");
    renumber();
    EXPECT_THAT(instancesOf("Partner/Rolle"), ElementsAre("1=A", "2=B"));
    EXPECT_THAT(instancesOf("Partner/Lohn"), ElementsAre("1=1.00", "2=2.00"));
}

TEST_F(Renumbering, OrdersTextsByBytesAndDerivesTheSubAreas) {
    using rules::test::sample::text;
    static constexpr rules::MetaContainerDefinition containers[] = {{"/Haus", 3, "Nr"}, {"/Hof", 3}};
    static constexpr rules::MetaFeldDefinition fields[] = {
        {.nummer = 0, .uniqueName = "Nr", .pfadName = "/Haus/Nr", .format = text, .hierarchyLevel4UsbMapping = 0},
        {.nummer = 1, .uniqueName = "Tor", .pfadName = "/Hof/Tor", .format = text, .hierarchyLevel4UsbMapping = 0},
    };
    block.addWert(ZEBIdentifier("/Haus/Nr", {1, 1}), "x");
    block.addWert(ZEBIdentifier("/Haus/Nr", {2, 1}), "3");
    block.addWert(ZEBIdentifier("/Haus/Nr", {3, 1}), "20");
    block.addWert(ZEBIdentifier("/Hof/Tor", {2, 1}, 9), "offen");
    renumberInstances(block, rules::MetaDatenartVZApp(rules::test::sample::datenart, fields, containers, nullptr));
    EXPECT_EQ(block.getWerte(), (ValueMap{{{"/Haus/Nr", {1, 1}, 20}, "20"},
                                          {{"/Haus/Nr", {2, 1}, 3}, "3"},
                                          {{"/Haus/Nr", {3, 1}}, "x"},
                                          {{"/Hof/Tor", {2, 1}, 2}, "offen"}}));
}

TEST_F(Renumbering, RefusesWhatItCannotOrder) {
    block.addWert(ZEBIdentifier("/Antrag/Posten/PostenText", std::vector{1}), "too few indices");
    EXPECT_THROW(renumber(), std::out_of_range);
    addPosten(1, "eins", "");
    EXPECT_THROW(renumber(), boost::bad_lexical_cast);
}

}  // namespace
}  // namespace tavo::zeb2
