#include "rules/values/errors/fehler_katalog.h"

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
