/*
 * Tests small services that turn text pairs, validator properties, registered schemas and field
 * metadata into answers. The select list cases build metadata from constexpr tables or hand-filled
 * entities and pass it to the service through a FakeValidator. The service appends XML to the
 * fixture's output string, which lives through a whole test, so a case that wants only new text
 * empties it between calls.
 */
#include "tavozeb2/services/base_resolver_service.h"
#include "tavozeb2/services/data_processing_info.h"
#include "tavozeb2/services/select_list_service.h"
#include "tavozeb2/services/version_info.h"
#include "tests/tavozeb2/fake_validator.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using namespace std::string_literals;

TEST(DataProcessingInfo, ReadsTheFirstPairOfAKey) {
    // The key "a" occurs twice and the value of its first pair counts, 7. A signed text such as
    // "-1" is no unsigned number and gives the same empty answer as the absent key "c".
    const DataProcessingInfo info({{"a", "7"}, {"a", "8"}, {"b", "-1"}});
    EXPECT_EQ(info.getUnsignedValue("a"), 7U);
    EXPECT_EQ(info.getUnsignedValue("b"), std::nullopt);
    EXPECT_EQ(info.getUnsignedValue("c"), std::nullopt);
    // No pair names these two settings, so 1 and 'F' are their defaults.
    EXPECT_EQ(info.getAllowMultipleData(), 1U);
    EXPECT_EQ(info.getValidReceiver(), 'F');
}

TEST(VersionInfo, NamesTheYearOrTheVersionAsTheDataTypeSays) {
    FakeValidator validator;
    validator.values = {
        {"BranchUrsprung", "main"s}, {"Datenart", 7}, {"VZ", "2017"s}, {"AppVersion", "3"s}, {"VZbasiert", false}};
    // VZbasiert is false, so the version is the AppVersion 3 and not the VZ 2017.
    EXPECT_THAT(buildVersionInfo(validator), ElementsAre(Pair("Branch-Information", "main"), Pair("Version", "3"),
                                                         Pair("ZEB Runtime-Version", "54_0")));
    // The text "true" is not a bool, and with it one of the three pairs above is left out.
    validator.values["VZbasiert"] = "true"s;
    EXPECT_EQ(buildVersionInfo(validator).size(), 2U);
}

using Resolver = FrameTest;

TEST_F(Resolver, PrefersACallbackAndThenTheFirstRegistration) {
    // The name "a" has both a callback and a stored schema with different data, so "produced"
    // shows that the callback goes first. "b" is stored twice and keeps its first entry.
    static constexpr SchemaCallback callbacks[] = {{"a", [] { return iface::CompressedSchema{"produced", 1}; }}};
    static constexpr StoredSchema stored[] = {{"a", {"hidden", 2}}, {"b", {"stored", 3}}, {"b", {"late", 4}}};
    BaseResolverService service(host.newHandle(), callbacks);
    service.registerSchemas(stored);

    EXPECT_EQ(service.getSchema("a").value().data, "produced");
    EXPECT_EQ(service.getSchema("b").value().data, "stored");
    EXPECT_FALSE(service.getSchema("c"));
    EXPECT_EQ(service.getMainSchemaName(), std::nullopt);
    EXPECT_EQ(service.getVersionLabel(), "NN");
}

class SelectLists : public FrameTest {
protected:
    static constexpr std::string_view jobs[] = {"Koch & Kellner", ""};
    static constexpr std::string_view codes[] = {"01"};
    static constexpr rules::MetaContainerDefinition container[] = {{"/X"}, {"/X/Y"}};
    // The two possible sort keys disagree here: by name A precedes B, while by path /X/B precedes
    // /X/Y/A. Rolle is the field with a closed list.
    static constexpr rules::MetaFeldDefinition felder[] = {
        {0, "B", "/X/B", rules::OffeneEnumerationParameter{20, jobs}},
        {1, "Rolle", "/X/Rolle", rules::test::sample::role},
        {2, "A", "/X/Y/A", rules::OffeneEnumerationParameter{2, codes}},
    };

    iface::ResultCode ask(std::string_view feldkennung, bool q47dv = true) {
        rules::DatenartDefinition datenart = rules::test::sample::datenart;
        datenart.q47dv = q47dv;
        return ask(rules::MetaDatenartVZApp(datenart, felder, container), feldkennung);
    }

    iface::ResultCode ask(const rules::IMetaDatenartVZApp& meta, std::string_view feldkennung) {
        FakeValidator validator;
        validator.meta = &meta;
        return SelectListService(validator, host.newHandle()).getSelectList(feldkennung, output);
    }

    std::string output;
};

TEST_F(SelectLists, AllOpenListsComeOrderedByTheirFields) {
    EXPECT_EQ(ask("", /*q47dv=*/false), TAVO_OK);
    EXPECT_EQ(output,
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
              "<TavoGetAuswahlListen xmlns=\"http://example.org/TavoXML/1.0/TavoGetAuswahlListen\">\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>A</Feldkennung>\r\n"
              "\t\t<ListenElement>01</ListenElement>\r\n"
              "\t</AuswahlListe>\r\n"
              "\t<AuswahlListe>\r\n"
              "\t\t<Feldkennung>B</Feldkennung>\r\n"
              "\t\t<ListenElement>Koch &amp; Kellner</ListenElement>\r\n"
              "\t\t<ListenElement/>\r\n"
              "\t</AuswahlListe>\r\n"
              "</TavoGetAuswahlListen>");

    // With q47dv set the lists carry paths instead of names and follow the order of the paths. The
    // text is emptied first because the service appends.
    output.clear();
    EXPECT_EQ(ask(""), TAVO_OK);
    EXPECT_THAT(output, testing::ContainsRegex(">/X/B<.*>/X/Y/A<"));
}

TEST_F(SelectLists, OneFieldIsListedUnderTheNameAskedFor) {
    output = "earlier";
    EXPECT_EQ(ask("A"), TAVO_OK);
    EXPECT_THAT(output, StartsWith("earlier<?xml"));
    EXPECT_THAT(output, testing::HasSubstr("<Feldkennung>A</Feldkennung>"));
    EXPECT_THAT(output, testing::Not(testing::HasSubstr("Koch")));
}

TEST_F(SelectLists, AClosedListAndAnUnknownFieldHaveNone) {
    EXPECT_EQ(ask("/X/Rolle"), TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_EQ(ask("/X/Z"), TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_EQ(output, "");
    // Both questions end in the same code, so only the log tells them apart. The method's own
    // trace lines are dropped before the comparison.
    std::erase_if(host.lines, [](const std::string& line) { return line.ends_with("::getSelectList<<"); });
    EXPECT_THAT(host.lines, ElementsAre("2 Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.",
                                        "1 Keine Informationen zu Feld /X/Z gefunden."));
}

TEST_F(SelectLists, ATextThatHeldSomethingBeforeCountsAsNotEmpty) {
    // For a known field without an open list the result depends on whether the text is empty, so
    // earlier content turns it into a success. The unknown field fails either way.
    output = "earlier";
    EXPECT_EQ(ask("/X/Rolle"), TAVO_OK);
    EXPECT_EQ(output, "earlier");
    EXPECT_EQ(ask("/X/Z"), TAVO_GLOBAL_KEINE_DATEN_VORHANDEN);
    EXPECT_EQ(output, "earlier");
}

/// A field or a container that answers what a test gives it, and nothing else.
struct BareEntity : rules::IMetaFeld, rules::IMetaContainer {
    const rules::KeySet& getSchluessel() const override { return keys; }
    const std::string& getName() const override { return noText; }
    // Indexing creates an empty value for a key the test did not set, hence the mutable map. The
    // returned reference stays valid because inserting into a std::map moves no elements.
    const boost::any& getWert(std::string_view key) const override { return values[std::string(key)]; }
    boost::any getWertParams(std::string_view, const std::vector<boost::any>&) const override { return {}; }
    const std::string& getKennzahl(const std::vector<int>&, std::string_view) const override { return noText; }
    const std::string& getSachbereich(const std::vector<int>&, std::string_view) const override { return noText; }
    std::string konvertiereWert(std::string_view, const rules::DarstellungsInformation*, bool,
                                rules::IDefdatenSteuernummer*) const override {
        return {};
    }

    rules::KeySet keys;
    std::string noText;
    mutable std::map<std::string, boost::any> values;
};

TEST_F(SelectLists, WhatWasFoundBeforeAFaultIsWrittenOnce) {
    BareEntity feld;
    BareEntity group;
    group.values = {{"FelderListe", rules::FeldList{&feld}}, {"ContainerListe", rules::ContainerList()}};
    FaultyDatenart meta;
    // The first run lists only /Antrag and yields the text that both faulty runs must reproduce,
    // neither lost nor doubled.
    meta.replaced["ContainerListe"] = rules::ContainerList{meta.findeContainer("/Antrag")};
    ASSERT_EQ(ask(meta, ""), TAVO_OK);
    const std::string found = std::exchange(output, {});

    meta.replaced["ContainerListe"] = rules::ContainerList{meta.findeContainer("/Antrag"), &group};
    // The bare field has no values yet, so the run fails in the second container, after /Antrag
    // has given its lists.
    EXPECT_EQ(ask(meta, ""), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("Keine Informationen zu Feld Feldkennung gefunden."));
    EXPECT_EQ(std::exchange(output, {}), found);

    // A number in place of the path makes a cast throw. The exception reaches the caller, yet the
    // text found before it and the closing trace line are both there.
    feld.values["PfadName"] = 7;
    EXPECT_THROW(ask(meta, ""), boost::bad_any_cast);
    EXPECT_EQ(output, found);
    EXPECT_EQ(host.lines.back(), "2 }} >>tavo::zeb2::SelectListService::getSelectList<<");
}

}  // namespace
}  // namespace tavo::zeb2
