/*
 * Checks the metadata of the data type in three ways: the element table against the schema's
 * order, the XML writer and reader against each other, and single answers of the meta object
 * against fixed values. Most tests ask the one object from Meta_tavo_kiwo_2017::instance() and
 * look fields up by their unique name. feldDefinitionen serves as the common list of fields. The
 * last test instead runs the complete check on a return to see which characters pass.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "kiwo2017/metadata/meta.h"
#include "kiwo2017/metadata/schema_abbildung.h"
#include "kiwo2017/metadata/standard_xml.h"
#include "kiwo2017/metadata/tables.h"
#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/meta/getters.h"
#include "rules/meta/xml/xml_reader.h"
#include "rules/meta/xml/xml_writer.h"
#include "tests/kiwo2017/wage_tax_return.h"

namespace tavo_kiwo_2017::test {
namespace {

using namespace varnekrules_54_0;

// Collects the values into a map, so that two sets of data compare equal whatever order their
// iterators follow. Should an identifier come twice, the first value stays.
std::map<RtExternalIdentifier, std::string> contentOf(const IDaten& daten) {
    std::map<RtExternalIdentifier, std::string> content;
    for (const auto cursor = daten.createIterator(); cursor->hasNext(); cursor->next()) {
        content.emplace(cursor->getIdentifier(), cursor->getWert());
    }
    return content;
}

TEST(ElementTable, FollowsTheOrderOfTheSchema) {
    const SchemaAbbildung rows = schemaAbbildung();
    std::string kinds;
    std::vector<std::string_view> fieldPaths;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const SchemaAbbildungEintrag& row = rows[i];
        // A row's number is its index, so a row inserted in the middle shifts all numbers behind
        // it.
        EXPECT_EQ(row.nummer, static_cast<int>(i));
        EXPECT_FALSE(row.mziWiederholung || row.sequenzGruppe) << i;
        kinds += static_cast<char>(row.abbildungsArt);
        // Schema paths carry a "{}:" before each name: "/{}:Anmeldungssteuern/{}:Steuerfall"
        // becomes "/Anmeldungssteuern/Steuerfall", the form of the field and context paths.
        const std::string path = replaceAll(row.schemaPfad, "{}:", "");
        if (row.isFeld()) {
            EXPECT_EQ(row.feldPfad, path);
            fieldPaths.push_back(row.feldPfad);
        }
        if (row.isKontext()) {
            EXPECT_EQ(row.kontextPfad, path);
        }
    }
    // One letter per row, so this also fixes the number of rows. The two X are the attributes in
    // rows 1 and 2, and the F in row 10 is Erstellungsdatum, just before the K of Steuerfall.
    EXPECT_EQ(kinds, "VXXKFFFFFFFKKFFFFFFFFFFFFFFFFFFFKFFFFKFFFFFFFFFFFFFFFFFFFKFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF");
    EXPECT_EQ(rows[0].schemaPfad, "/{}:Anmeldungssteuern");
    EXPECT_EQ(rows[0].vordruck, "Anmeldungssteuern");
    EXPECT_EQ(rows[1].schemaPfad, "/{}:Anmeldungssteuern/{}:@art");
    EXPECT_EQ(rows[2].schemaPfad, "/{}:Anmeldungssteuern/{}:@version");
    EXPECT_EQ(rows[10].feldPfad, "/Anmeldungssteuern/Erstellungsdatum");
    EXPECT_EQ(rows[11].kontextPfad, "/Anmeldungssteuern/Steuerfall");
    // The segment "Name" occurs in four places, so only the whole path, or a unique name such as
    // Name_0, tells these fields apart.
    for (const int name : {4, 14, 33, 39}) {
        EXPECT_EQ(lastPathSegment(rows[name].feldPfad), "Name") << name;
    }
    EXPECT_EQ(rows[39].schemaPfad, "/{}:Anmeldungssteuern/{}:Steuerfall/{}:Unternehmer/{}:Name");
    EXPECT_EQ(rows[89].schemaPfad, "/{}:Anmeldungssteuern/{}:Steuerfall/{}:Lohnsteueranmeldung/{}:Kz86");

    // The fields in the order of their numbers, but for Erstellungsdatum, which follows the DatenLieferant.
    std::vector<std::string_view> numbered;
    for (const auto& field : feldDefinitionen) {
        numbered.push_back(field.pfadName);
    }
    // Moves the first entry to seventh place and the next six up by one. In the table,
    // Erstellungsdatum is the seventh field, in row 10 after the fields in rows 4 to 9.
    std::rotate(numbered.begin(), numbered.begin() + 1, numbered.begin() + 7);
    EXPECT_EQ(fieldPaths, numbered);
}

TEST(StandardXml, CarriesEveryFieldThereAndBack) {
    Values values;
    for (const auto& field : feldDefinitionen) {
        // The field's number in the value reveals a value that arrives at another field. The
        // entities and the characters outside ASCII test that escaping and encoding survive the
        // way there and back.
        values.emplace(field.uniqueName, "&lt;Wert " + std::to_string(field.nummer) + " für 5 €&gt;");
    }
    const DatenImpl written = readPayload(values);
    // Stops here if fields are lacking; otherwise two equally incomplete sets would pass the
    // comparison below.
    ASSERT_EQ(contentOf(written).size(), 81U);

    const auto& meta = Meta_tavo_kiwo_2017::instance();
    const std::string xml = valueOf(meta, keys::datenart::xmlWriter)
                                ->write(written, {{"@art", "Kiwo"}, {"@version", "201701"}}, nullptr, {}, nullptr);
    DatenImpl read;
    std::map<std::string, std::string> extras;
    LoggerImpl logger;
    XMLFehlerListe fehler;
    // The reader fills the field values and the remaining texts separately. The latter are the two
    // attributes handed to the writer, which is why two extras are expected at the end.
    valueOf(meta, keys::datenart::xmlReader)
        ->read(xml, XmlVersion::V1_0, {.Daten = &read, .Textwerte = &extras}, logger, fehler);

    EXPECT_THAT(fehler, testing::IsEmpty());
    EXPECT_EQ(contentOf(read), contentOf(written));
    EXPECT_EQ(extras.size(), 2U);
}

TEST(Metadata, AnswersTheKeysOfTheDataType) {
    const auto& meta = Meta_tavo_kiwo_2017::instance();
    EXPECT_EQ(meta.getName(), "tavo_Kiwo_2017_54.0.1");
    EXPECT_EQ(valueOf(meta, keys::datenart::vz), "2017");
    EXPECT_EQ(valueOf(meta, keys::datenart::appVersion), "2017");
    EXPECT_EQ(valueOf(meta, keys::datenart::qXMLRootElementName), "Kiwo");
    EXPECT_TRUE(meta.getWert("Annotation").empty());
    EXPECT_TRUE(meta.getWertParams("Annotation", {std::string("_Cpp_point_colon_instead_substitute")}).empty());

    const IXMLReader* reader = valueOf(meta, keys::datenart::xmlReader);
    EXPECT_NE(dynamic_cast<const SXMLReader_tavo_kiwo_2017*>(reader), nullptr);
    // A second request must answer the same object, not merely an equal one.
    EXPECT_EQ(valueOf(meta, keys::datenart::xmlReader), reader);
    EXPECT_NE(dynamic_cast<const SXMLWriter_tavo_kiwo_2017*>(valueOf(meta, keys::datenart::xmlWriter)), nullptr);

    for (const auto& definition : containerDefinitionen) {
        const IMetaContainer* container = meta.findeContainer(definition.pfadName);
        // Stops the test at a missing container, since the next lines dereference the pointer.
        ASSERT_NE(container, nullptr) << definition.pfadName;
        EXPECT_EQ(valueOf(*container, keys::container::maxIndex), 1) << definition.pfadName;
        EXPECT_EQ(findValue(*container, keys::container::maxUSB), nullptr) << definition.pfadName;
    }
}

TEST(Metadata, KnowsKennzahlenAndDisplayTexts) {
    const auto& meta = Meta_tavo_kiwo_2017::instance();
    // The Kennzahl comes without the leading zero of the field's name; a field without a Kennzahl
    // answers an empty text.
    EXPECT_EQ(findFeld(meta, "Kz09")->getKennzahl({1, 1, 1, 1}, ""), "9");
    EXPECT_EQ(findFeld(meta, "Kz83")->getSachbereich({1, 1, 1, 1}, ""), "11");
    EXPECT_EQ(findFeld(meta, "Kz23_Begruendung")->getKennzahl({1, 1, 1, 1}, ""), "");

    DarstellungsInformation display;
    // Asks for the display text in place of the code of an enumeration, so "19" becomes
    // "Kalenderjahr".
    display.setWert("KonvertiereEnumerationen", "j");
    EXPECT_EQ(findFeld(meta, "Zeitraum")->konvertiereWert("19", &display, true, nullptr), "Kalenderjahr");
    EXPECT_EQ(findFeld(meta, "Zeitraum")->konvertiereWert("44", &display, true, nullptr), "IV. Kalendervierteljahr");
}

TEST(Metadata, DescribesEachFormat) {
    const auto& meta = Meta_tavo_kiwo_2017::instance();
    // Lengths count the characters of the written value: the four of Kz83 are just enough for an
    // amount such as "1.00". The three fields checked after the loop are compared by type alone.
    const struct {
        const char* field;
        const char* feldtyp;
        int minLaenge, maxLaenge;
    } formats[] = {
        {"Name_0", "String", 1, 45},      {"Kz23_Begruendung", "String", 1, 180},
        {"Hausnummer_1", "String", 1, 9}, {"GKPLZ_0", "String", 5, 5},
        {"Kz09", "String", 5, 95},        {"Kz83", "GeldBetragMitCent", 4, 15},
        {"Kz86", "Zahl", 1, 7},           {"Kz10", "Ja", 1, 1},
    };
    for (const auto& format : formats) {
        const IMetaFeld* feld = findFeld(meta, format.field);
        ASSERT_NE(feld, nullptr) << format.field;
        EXPECT_EQ(valueOf(*feld, keys::feld::feldtyp), format.feldtyp) << format.field;
        EXPECT_EQ(valueOf(*feld, keys::feld::minLaenge), format.minLaenge) << format.field;
        EXPECT_EQ(valueOf(*feld, keys::feld::maxLaenge), format.maxLaenge) << format.field;
    }
    EXPECT_EQ(valueOf(*findFeld(meta, "Steuernummer"), keys::feld::feldtyp), "Steuernummer");
    EXPECT_EQ(valueOf(*findFeld(meta, "Zeitraum"), keys::feld::feldtyp), "Enumeration");
    EXPECT_EQ(valueOf(*findFeld(meta, "Jahr"), keys::feld::feldtyp), "Datum");
}

TEST(Metadata, MarksTheFieldsOfTheForm) {
    const auto& meta = Meta_tavo_kiwo_2017::instance();
    // Both maps count fields per answer, starting from 0 for a new key. The three groups expected
    // in the first, 67, 12 and 2, add up to the 81 fields.
    std::map<std::string, int> inserted;
    std::map<std::string, int> lines;
    for (const auto& definition : feldDefinitionen) {
        const IMetaFeld& feld = *findFeld(meta, definition.uniqueName);
        EXPECT_EQ(valueOf(feld, keys::feld::validierung), definition.nummer);
        ++inserted[valueOf(feld, keys::feld::eingefuegtKennzeichen)];
        ++lines[valueOf(feld, keys::feld::vordruckZeilennummer)];
    }
    EXPECT_EQ(inserted, (std::map<std::string, int>{{"", 67}, {"E", 12}, {"S", 2}}));
    EXPECT_EQ(lines["27"], 11);
    EXPECT_EQ(valueOf(*findFeld(meta, "Kz10"), keys::feld::vordruckZeilennummer), "1");
    EXPECT_EQ(valueOf(*findFeld(meta, "Kz86"), keys::feld::vordruckZeilennummer), "2");
}

TEST(Metadata, AllowsOnlyTheLegalCharacters) {
    EXPECT_THAT(findings(soundReturn({{"Name_0", "~¡£¥§ª¬®³µ¹»¿ÿŒœŠšŸŽž€"}})), testing::IsEmpty());
    // Many of these are close neighbours of legal characters: "¤" stands between "£" and "¥" in
    // Unicode. Each is put between two letters, so it is never the first or last character of the
    // value.
    for (const std::string illegal : {"\t", "\x7F", "\u00A0", "¤", "¦", "¨", "©", "\u00AD", "´", "¶", "·", "¸",
                                      "¼",  "¾",    "ő",      "Ŕ", "ş", "Ţ", "ŷ", "Ź",      "ſ", "₫", "₭", "😀"}) {
        EXPECT_THAT(findings(soundReturn({{"Name_0", "a" + illegal + "b"}})),
                    testing::ElementsAre("ZeichenNichtImZeichensatz Name"))
            << illegal;
    }
    // Line breaks are legal characters, which a field may still refuse.
    for (const std::string lineBreak : {"&#10;", "&#13;"}) {
        EXPECT_THAT(findings(soundReturn({{"Name_0", "a" + lineBreak + "b"}})),
                    testing::ElementsAre("stringMitNewline Name"))
            << lineBreak;
    }
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
