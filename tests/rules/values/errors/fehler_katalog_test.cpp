#include "rules/values/errors/fehler_katalog.h"

#include <sstream>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

TEST(FehlerKatalog, LeavesNoGermanPlaceholderInAnyText) {
    const FehlerKatalog katalog = loadFehlerKatalog(buildFehlerKatalogText());
    const CompiledPattern withPlaceholder(".*<[A-Z].*");
    const auto countChecked = [&](const FehlerIdZuFehlertextMap& texts) {
        for (const auto& [id, text] : texts) {
            EXPECT_FALSE(text.empty() || withPlaceholder.matches(text)) << id << ": " << text;
        }
        return texts.size();
    };
    EXPECT_EQ(countChecked(katalog.formalTexts), 97);
    std::size_t feldtypTexts = 0;
    for (const auto& [errorKey, texts] : katalog.feldtypTextsByErrorKey) {
        feldtypTexts += countChecked(texts);
    }
    EXPECT_EQ(feldtypTexts, 35);
}

TEST(FehlerKatalog, DocumentsMoreThanItLoads) {
    using boost::property_tree::ptree;
    ptree document;
    std::istringstream text{std::string(buildFehlerKatalogText())};
    boost::property_tree::read_json(text, document);

    ptree& entries = document.get_child("formalErrors");
    const auto hasId = [](const ptree::value_type& entry) {
        return entry.second.count("runtimeFormalError") + entry.second.count("feldTypVordefiniertFehlerId") > 0;
    };
    EXPECT_EQ(entries.size(), 164);
    EXPECT_EQ(std::ranges::count_if(entries, hasId), 132);
    EXPECT_EQ(document.get_child("parameters").size(), 28);
    EXPECT_EQ(document.get_child("parameters").front().second.get<std::string>("replacement"), "Name des Feldes");

    ptree loaded;
    for (const auto& entry : entries) {
        if (hasId(entry)) {
            loaded.push_back(entry);
        }
    }
    ptree withoutDocumentation;
    withoutDocumentation.add_child("formalErrors", loaded);
    std::ostringstream json;
    boost::property_tree::write_json(json, withoutDocumentation);
    const FehlerKatalog all = loadFehlerKatalog(buildFehlerKatalogText());
    const FehlerKatalog lean = loadFehlerKatalog(json.str());
    EXPECT_EQ(lean.formalTexts, all.formalTexts);
    EXPECT_EQ(lean.feldtypTextsByErrorKey, all.feldtypTextsByErrorKey);
}

TEST(FehlerKatalog, RefusesAnInconsistentCatalogue) {
    const std::string onlyEntry =
        "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
        "FehlerIdZuFehlertextMap sein";
    const struct {
        const char* original;
        const char* changed;
        std::string message;
    } cases[] = {
        {": 602,", ": 601,", "Mehrmals verwendete feldTypVordefiniertFehlerId 601"},
        {": 601,", ": -1,", onlyEntry},
        {": 604,", ": -1,", onlyEntry},
        {": 86,", ": 85,", "Mehrmals verwendeter runtimeFormalError 85"},
        {": 86,", ": \"86a\",", "Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden."},
        {"\"errorText\": \"\"", "\"text\": \"\"", "No such node (errorText)"},
        {"formalErrors", "errors", "No such node (formalErrors)"},
    };
    for (const auto& c : cases) {
        const std::string json = replaceAll(buildFehlerKatalogText(), c.original, c.changed);
        EXPECT_EQ(thrownMessage([&] { loadFehlerKatalog(json); }),
                  "Fehler beim Initialisieren der Fehlertexte: " + c.message);
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
