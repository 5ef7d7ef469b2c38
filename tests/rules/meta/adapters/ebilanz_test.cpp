#include <gmock/gmock.h>

#include "rules/base/data/daten_impl.h"
#include "rules/base/data/ergebnis_facade.h"
#include "rules/meta/adapters/ebilanz_daten.h"
#include "rules/meta/adapters/ebilanz_ergebnis.h"
#include "rules/meta/adapters/ebilanz_meta_datenart_vz_app.h"
#include "rules/meta/adapters/ersatzzeichen.h"
#include "rules/meta/getters.h"
#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;
using testing::Pointee;
using testing::ThrowsMessage;

const RtExternalIdentifier hostName("/a.b:c", {1, 2}, 3);
const RtExternalIdentifier runtimeName("/a__ptb__coc", {1, 2}, 3);

TEST(Ersatzzeichen, TranslatesBothWaysButNotOneToOne) {
    EXPECT_EQ(toErsatzzeichen("a.b:c"), "a__ptb__coc");
    EXPECT_EQ(toPunktDoppelpunkt("a__ptb__coc"), "a.b:c");
    EXPECT_EQ(toPunktDoppelpunkt(toErsatzzeichen("a__ptb")), "a.b");
}

TEST(EBilanzIdentifier, SharesOneCacheEntryBetweenBothSpellings) {
    EBilanzIdentifierCache cache;
    const EBilanzIdentifier& translated = toEBilanzIdentifier(hostName, cache);
    EXPECT_TRUE(translated.equals(runtimeName));
    EXPECT_FALSE(translated.equals(hostName));
    EXPECT_TRUE(translated.external().equals(hostName));
    EXPECT_EQ(&toEBilanzIdentifier(runtimeName, cache), &translated);

    const auto copy = translated.clone();
    EXPECT_EQ(&toEBilanzIdentifier(*copy, cache), copy.get());

    toEBilanzIdentifier(RtExternalIdentifier("/a.b:c", {1, 2}, 4), cache);
    toEBilanzIdentifier(RtExternalIdentifier("/a.b:c", {1}, 5), cache);
    ASSERT_EQ(cache.size(), 3U);
    EXPECT_EQ(cache.begin()->second.getUsbNr(), 5);
}

TEST(EBilanzDaten, ShowsTheHostsValuesUnderTheSubstitutes) {
    DatenImpl host;
    host.addWert(hostName, "x");
    EBilanzIdentifierCache cache;
    EBilanzDaten daten(host, cache);

    const auto cursor = daten.createIterator();
    ASSERT_TRUE(cursor->hasNext());
    EXPECT_EQ(RtExternalIdentifier(cursor->getIdentifier()), runtimeName);
    EXPECT_EQ(cursor->getWert(), "x");
    EXPECT_THAT(daten.translateIdentifierSet({&hostName, &runtimeName}), ElementsAre(&cursor->getIdentifier()));
    cursor->next();
    EXPECT_FALSE(cursor->hasNext());

    EXPECT_EQ(daten.getWert(runtimeName), "x");
    EXPECT_EQ(daten.getFeldbezeichnung(runtimeName), host.getFeldbezeichnung(hostName));
    EXPECT_THAT([&] { daten.addWert(runtimeName, "y"); },
                ThrowsMessage<std::runtime_error>("EBilanzDaten::addWert(): not allowed"));
}

TEST(EBilanzErgebnis, ReportsUnderTheHostsNames) {
    ErgebnisFacade host;
    EBilanzIdentifierCache cache;
    EBilanzErgebnis ergebnis(host, cache);
    ergebnis.addFehler("rule", "key", runtimeName, "text");
    ergebnis.addHinweis("rule", "key", runtimeName, "text");
    ergebnis.addInfo("rule", "key", runtimeName, "text");

    std::vector<ErgebnisArt> kinds;
    for (const ErgebnisEintrag& entry : host.getEintraege()) {
        EXPECT_EQ(entry.regel + entry.schluessel + entry.identifier.getName() + entry.text, "rulekey/a.b:ctext");
        kinds.push_back(entry.art);
    }
    EXPECT_THAT(kinds, ElementsAre(ErgebnisArt::Fehler, ErgebnisArt::Hinweis, ErgebnisArt::Info));
    EXPECT_EQ(ergebnis.getAnzahlFehler(), 3);
}

constexpr MetaContainerDefinition container[] = {{"/de__ptgcd"}, {"/de__ptgcd/x__coy", 2, "k__ptnr"}};
constexpr MetaFeldDefinition felder[] = {{.nummer = 0,
                                          .uniqueName = "u__conr",
                                          .pfadName = "/de__ptgcd/x__coy/k__ptnr",
                                          .format = sample::key,
                                          .sbKz = {sample::lohnRows},
                                          .indexField = true}};

class EBilanzMetadata : public testing::Test {
protected:
    MetaDatenartVZApp generated{sample::datenart, felder, container};
    EBilanzMetaDatenartVZApp view{generated};
};

TEST_F(EBilanzMetadata, LeadsToTheSameWrapperByEveryWay) {
    const IMetaContainer* group = findContainer(view, "/de.gcd/x:y");
    const IMetaFeld* feld = findFeld(view, "/de.gcd/x:y/k.nr");
    ASSERT_TRUE(group != nullptr && feld != nullptr);
    EXPECT_EQ(findFeldEindeutig(view, "u:nr"), feld);
    EXPECT_THAT(valueOf(*valueOf(view, keys::datenart::containerListe).at(0), keys::container::containerListe),
                ElementsAre(group));
    EXPECT_THAT(valueOf(*group, keys::container::felderListe), ElementsAre(feld));
    EXPECT_THAT(valueOf(*group, keys::container::indexFields), Pointee(ElementsAre(feld)));
}

TEST_F(EBilanzMetadata, TranslatesNamesAndNothingElse) {
    const IMetaContainer& group = *findContainer(view, "/de.gcd/x:y");
    EXPECT_EQ(group.getName(), "x:y");
    EXPECT_EQ(valueOf(group, keys::container::pfadName), "/de.gcd/x:y");
    EXPECT_EQ(valueOf(group, keys::container::maxIndex), 2);

    const IMetaFeld& feld = *findFeld(view, "u:nr");
    EXPECT_EQ(feld.getName(), "k.nr");
    EXPECT_EQ(valueOf(feld, keys::feld::uniqueName), "u:nr");
    EXPECT_EQ(valueOf(feld, keys::feld::pfadName), "/de.gcd/x:y/k.nr");
    EXPECT_TRUE(valueOf(feld, keys::feld::indexField));
    EXPECT_EQ(feld.getSachbereich({1, 2, 1}, ""), "48");
    EXPECT_EQ(feld.getKennzahl({1, 2, 1}, ""), "110");

    EXPECT_EQ(valueOf(view, keys::datenart::datenart), "Muster");
    EXPECT_EQ(findAnnotation(view, "Hinweis"), "Datenart");
}

TEST_F(EBilanzMetadata, AnswersNullForUnknownNamesAndRefusesOtherParameters) {
    EXPECT_EQ(findValue(view, keys::datenart::metaFeld, "/neu"), std::optional<const IMetaFeld*>(nullptr));
    EXPECT_EQ(findValue(view, keys::datenart::metaContainer, "/neu"), std::optional<const IMetaContainer*>(nullptr));
    EXPECT_THAT([&] { view.getWertParams("MetaFeld", {}); },
                ThrowsMessage<std::runtime_error>("Anzahl der Parameter muss 1 sein"));
    EXPECT_THROW(view.getWertParams("MetaContainer", {1}), boost::bad_any_cast);
}

}  // namespace
}  // namespace varnekrules_54_0::test
