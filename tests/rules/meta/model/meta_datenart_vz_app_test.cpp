/*
 * Checks the root object that links a record, a field table and a container table into one tree
 * and answers questions by textual key. Values come back as boost::any, so a test that casts one
 * also fixes its exact type. The tests tell three outcomes apart: a key without a value gives an
 * empty any, a search without a hit gives a typed null pointer, and a key unknown to that kind of
 * entity throws. The constructor links the tables and refuses those that do not fit together.
 */
#include "rules/meta/model/meta_datenart_vz_app.h"

#include <gmock/gmock.h>

#include "rules/meta/getters.h"
#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// Reduces a list of entity pointers to their names, in list order, so that matchers can compare it
// and failures print readable text.
template <typename List>
std::vector<std::string> namesOf(const List& entities) {
    std::vector<std::string> names;
    names.reserve(entities.size());
    for (const IMetaEntity* entity : entities) {
        names.push_back(entity->getName());
    }
    return names;
}

TEST(MetadataRoot, IsNamedAfterItsPeriodOrElseItsVersion) {
    EXPECT_EQ(sampleDatenart().getName(), "tavo_Muster_2020_54.0.1");
    EXPECT_EQ(boost::any_cast<std::string>(sampleDatenart().getWert("VZ")), "2020");

    DatenartDefinition timeless = sample::datenart;
    // Both members have to change together, as one holds the period and the other says that the
    // data type is based on one.
    timeless.vz = 0;
    timeless.vzBasiert = false;
    const auto root = makeSampleDatenart(timeless);
    EXPECT_EQ(root->getName(), "tavo_Muster_20_54.0.1");
    // The key stays known but has no value, while getJahr below falls back to 2000 so that date
    // calculations still have a year.
    EXPECT_TRUE(root->getWert("VZ").empty());
    EXPECT_EQ(root->getMetaDataValidierung().getJahr(), 2000);
}

TEST(MetadataRoot, AnswersEachTextOfItsRecordUnderItsKey) {
    // Each member holds the very key it should be answered under, so two swapped members or keys
    // would show up at once.
    const auto root = makeSampleDatenart({.datenart = "Datenart",
                                          .appVersion = "AppVersion",
                                          .anwendung = "Anwendung",
                                          .version = "Version",
                                          .branchUrsprung = "BranchUrsprung",
                                          .qXMLRootElementName = "qXMLRootElementName",
                                          .qXMLSchemaSpecificationVersion = "qXMLSchemaSpecificationVersion",
                                          .dvlNamespace = "DVLNamespace",
                                          .anhaengeVersion = "AnhaengeVersion",
                                          .anhaengeNamespace = "AnhaengeNamespace"});
    const IMetaDataValidierung& view = root->getMetaDataValidierung();
    const std::pair<std::string, std::string> answers[] = {
        {"Datenart", view.getDatenart()},
        {"AppVersion", view.getAppVersion()},
        {"Anwendung", view.getAnwendung()},
        {"Version", view.getVersion()},
        {"BranchUrsprung", valueOf(*root, keys::datenart::branchUrsprung)},
        {"qXMLRootElementName", getQXMLRootElementName(*root)},
        {"qXMLSchemaSpecificationVersion", getQXMLSchemaSpecificationVersion(*root)},
        {"DVLNamespace", getDVLNamespace(*root)},
        {"AnhaengeVersion", getAnhaengeVersion(*root)},
        {"AnhaengeNamespace", getAnhaengeNamespace(*root)},
    };
    for (const auto& [key, answer] : answers) {
        EXPECT_EQ(answer, key);
        EXPECT_EQ(boost::any_cast<std::string>(root->getWert(key)), key);
    }
    // The record above sets no period, so the value is an empty any and the cast inside the getter
    // fails.
    EXPECT_THROW(view.getVZ(), boost::bad_any_cast);
}

TEST(MetadataRoot, GivesEachKindOfEntityItsKeySet) {
    const MetaDatenartVZApp& root = sampleDatenart();
    // These counts change whenever a key is added to or removed from one of the three kinds.
    EXPECT_EQ(root.getSchluessel().size(), 23U);
    EXPECT_EQ(findContainer(root, "/Kind")->getSchluessel().size(), 10U);
    EXPECT_EQ(findFeld(root, "Titel")->getSchluessel().size(), 34U);

    // A known key without a value is answered with an empty any; the exceptions below are for keys
    // that this kind of entity does not have at all.
    EXPECT_TRUE(findFeld(root, "Titel")->getWert("InterneNr").empty());
    EXPECT_THAT([&] { root.getWert("PfadName"); },
                ThrowsMessage<SchluesselNichtDefiniertException>(
                    "Unbekannter Schluessel 'PfadName' beim Zugriff auf die Metadatenschnittstelle."));
    // VZ belongs to the root's key set, not to that of a field.
    EXPECT_THROW(findFeld(root, "Titel")->getWertParams("VZ", {}), SchluesselNichtDefiniertException);
}

TEST(MetadataRoot, FindsFieldsAndContainers) {
    const MetaDatenartVZApp& root = sampleDatenart();
    // The name is passed as std::string because the parameter travels in a boost::any, which keeps
    // the exact type; a string literal would be stored as a character pointer.
    const auto ask = [&](std::string_view key, const std::string& name) { return root.getWertParams(key, {name}); };
    const IMetaFeld* name = root.findeFeldZuNummer(29);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ask("MetaFeld", "/Kind/Name")), name);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ask("MetaFeld", "Name_1")), name);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ask("MetaFeldEindeutig", "Name_1")), name);
    // MetaFeld takes a path or a unique name, MetaFeldEindeutig the unique name alone. The cast
    // succeeds because a miss is a null pointer of the right type, not an empty any.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ask("MetaFeldEindeutig", "/Kind/Name")), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(ask("MetaFeld", "")), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(ask("MetaContainer", "/Kind/Name")), nullptr);
    EXPECT_EQ(boost::any_cast<const IMetaContainer*>(ask("MetaContainer", "/Kind")),
              root.findeFeld("Rate")->getWurzelContainer());
}

TEST(MetadataRoot, FindsTheFirstFieldOfANumber) {
    // Two fields share number 0; the one that stands first in the table is found.
    const MetaFeldDefinition felder[] = {{0, "A", "/Antrag/A", sample::text}, {0, "B", "/Antrag/B", sample::text}};
    const MetaDatenartVZApp root(sample::datenart, felder, sample::container);
    EXPECT_EQ(root.findeFeldZuNummer(0), root.findeFeld("A"));
    EXPECT_EQ(root.findeFeldZuNummer(1), nullptr);
}

TEST(MetadataRoot, RefusesMissingAndUnfitParameters) {
    const auto ask = [](std::string_view key, const std::vector<boost::any>& params) {
        // The returned lambda runs after ask has returned, so it holds copies of the key and the
        // parameters; references would dangle by then.
        return [=] { sampleDatenart().getWertParams(key, params); };
    };
    // A key that needs a parameter is refused by getWert, which has no way to pass one.
    EXPECT_THAT(
        [] { sampleDatenart().getWert("MetaFeldEindeutig"); },
        ThrowsMessage<std::runtime_error>("Fuer den Schluessel 'KEY_MetaFeldUnique' muss ein Parameter angegeben "
                                          "werden. Dies erfolgt mit getWertParams()."));
    EXPECT_THAT(ask("MetaContainer", {}), ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
    // The number of parameters is right here, so the check of the type is reached.
    EXPECT_THAT(ask("MetaFeld", {42}), ThrowsMessage<std::runtime_error>(
                                           "Falscher Datentyp fuer Parameter (erwartet: std::string als Feldpfad)."));
    EXPECT_THAT(ask("Annotation", {}), ThrowsMessage<std::runtime_error>(
                                           "Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein"));
    EXPECT_THAT(ask("ALL_AnnotatedEntities", {42}),
                ThrowsMessage<std::runtime_error>(
                    "Falscher Datentyp fuer Parameter (erwartet: std::string als Annotation key)."));
}

TEST(MetadataRoot, KnowsWhoCarriesAnAnnotation) {
    const MetaDatenartVZApp& root = sampleDatenart();
    // An annotation without a value gives an empty text, a missing one gives nullopt. Callers must
    // not treat the two alike.
    EXPECT_EQ(findAnnotation(root, "RABE_DV"), "");
    EXPECT_EQ(findAnnotation(*findContainer(root, "/Betrieb"), "Hinweis"), "Vordruck");
    EXPECT_EQ(findAnnotation(*findFeld(root, "IdNr"), "Hinweis"), "Feld");
    EXPECT_EQ(findAnnotation(*findFeld(root, "IdNr"), "RABE_DV"), std::nullopt);
    EXPECT_EQ(findAnnotation(*findFeld(root, "Titel"), "Hinweis"), std::nullopt);
    // The result maps each carrier's path to its annotation value. The root has the empty path,
    // and a field appears under its full path, not under its unique name.
    EXPECT_EQ(findValue(root, keys::datenart::allAnnotatedEntities, "Hinweis"),
              (AnnotationMap{{"", "Datenart"}, {"/Betrieb", "Vordruck"}, {"/Antrag/Person/IdNr", "Feld"}}));
    // When nobody carries the annotation, the answer is an empty any and not an empty map, so it
    // has to be checked before casting.
    EXPECT_TRUE(root.getWertParams("ALL_AnnotatedEntities", {std::string("x")}).empty());
}

TEST(MetadataRoot, LinksItsContainersInTableOrder) {
    const MetaDatenartVZApp& root = sampleDatenart(SampleVariant::UsbIndexFeld);
    // The order is that of the table; sorted by name, Betrieb would come before Kind. Names are
    // the last part of the path.
    EXPECT_THAT(namesOf(valueOf(root, keys::datenart::containerListe)), ElementsAre("Antrag", "Kind", "Betrieb"));
    EXPECT_THAT(namesOf(valueOf(*findContainer(root, "/Antrag"), keys::container::containerListe)),
                ElementsAre("Person", "Posten", "Partner"));

    const IMetaContainer& posten = *findContainer(root, "/Antrag/Posten");
    EXPECT_THAT(namesOf(valueOf(posten, keys::container::felderListe)),
                ElementsAre("PostenNr", "PostenBetrag", "PostenText"));
    EXPECT_THAT(namesOf(*valueOf(posten, keys::container::indexFields)), ElementsAre("PostenNr"));
    // Having an index field does not give a container a sub-area index field; the two are kept
    // apart.
    EXPECT_EQ(valueOf(posten, keys::container::usbIndexFeld), nullptr);
    EXPECT_EQ(findValue(posten, keys::container::maxUSB), nullptr);

    const IMetaContainer& betrieb = *findContainer(root, "/Betrieb");
    // The cast has to name long, as boost::any_cast does not convert between integer types.
    EXPECT_EQ(boost::any_cast<long>(betrieb.getWert("MaxUSB")), 5);
    EXPECT_EQ(valueOf(betrieb, keys::container::usbIndexFeld), findFeld(root, "BetriebNr"));
}

TEST(MetadataRoot, LeavesAContainerWithoutIndexOutOfItsFieldsLevels) {
    // The inner container has the maximum index 0, which means no index. Its list of index fields
    // names X, which is not in the field table, and the path of F.
    const MetaContainerDefinition container[] = {{"/A", 2}, {"/A/B", 0, "X,/A/B/F"}};
    const MetaFeldDefinition felder[] = {
        {.nummer = 0, .uniqueName = "F", .pfadName = "/A/B/F", .format = sample::text, .maxZeile = 3}};
    const MetaDatenartVZApp root(sample::datenart, felder, container);
    const IMetaContainer& b = *findContainer(root, "/A/B");
    EXPECT_TRUE(b.getWert("MaxIndex").empty());
    // The container keeps a 0 for its own level, but the field below leaves that level out and
    // appends its maxZeile: 2, 0 becomes 2, 3. The positions in the two lists therefore do not
    // match.
    EXPECT_THAT(valueOf(b, keys::container::maxIndices), ElementsAre(2, 0));
    // X finds no field and is skipped without an error.
    EXPECT_THAT(namesOf(*valueOf(b, keys::container::indexFields)), ElementsAre("F"));
    EXPECT_THAT(valueOf(*findFeld(root, "F"), keys::feld::maxIndices), ElementsAre(2, 3));
}

TEST(MetadataRoot, RefusesTablesThatDoNotFitTogether) {
    // The parent /A is not in the table, so /A/B has nothing to be linked to.
    const MetaContainerDefinition orphan[] = {{"/A/B"}};
    const MetaContainerDefinition twice[] = {{"/A"}, {"/A"}};
    EXPECT_THROW(MetaDatenartVZApp(sample::datenart, {}, orphan), std::invalid_argument);
    EXPECT_THROW(MetaDatenartVZApp(sample::datenart, {}, twice), std::invalid_argument);
    // The paths of the sample fields need containers, and here there are none.
    EXPECT_THROW(MetaDatenartVZApp(sample::datenart, sample::felder, {}), std::invalid_argument);
    // Fields and containers fit together here, but some sample fields need tables and no cache is
    // passed. This is reported as a runtime_error, not as an invalid_argument like the misfits
    // above.
    EXPECT_THAT([] { MetaDatenartVZApp(sample::datenart, sample::felder, sample::container); },
                ThrowsMessage<std::runtime_error>(testing::HasSubstr("not provided any ITableCache")));
}

}  // namespace
}  // namespace varnekrules_54_0::test
