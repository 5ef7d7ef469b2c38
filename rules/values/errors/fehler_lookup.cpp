/*
 * Answers text queries from the catalogue, which is loaded on the first query that needs it and
 * shared by all lookup objects. The objects hold no state of their own. Ids that mean no error are
 * answered before the catalogue is touched.
 */
#include "rules/values/errors/fehler_lookup.h"

#include <stdexcept>

#include "rules/base/text/strings.h"
#include "rules/values/errors/fehler_katalog.h"

namespace varnekrules_54_0 {
namespace {

// Initialising a local static is thread-safe. If loading throws, the exception reaches the caller
// and the next call tries again.
const FehlerKatalog& katalog() {
    static const FehlerKatalog loaded = loadFehlerKatalog(buildFehlerKatalogText());
    return loaded;
}

const std::string* findText(const FehlerIdZuFehlertextMap& texts, int id) {
    const auto found = texts.find(id);
    return found != texts.end() ? &found->second : nullptr;
}

const std::string* findFeldtypText(std::string_view errorKey, int id) {
    const auto& textsByKey = katalog().feldtypTextsByErrorKey;
    const auto found = textsByKey.find(errorKey);
    if (found == textsByKey.end()) {
        return nullptr;
    }
    // A text under -1 wins, whatever `id` is; then even an id that the catalogue does not list
    // gets a text.
    const std::string* forAnyId = findText(found->second, FehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS);
    return forAnyId != nullptr ? forAnyId : findText(found->second, id);
}

}  // namespace

const DefaultFehlerLookup& DefaultFehlerLookup::shared() {
    static const DefaultFehlerLookup lookup;
    return lookup;
}

std::string DefaultFehlerLookup::getFeldtypFehlertext(std::string_view errorKey, int fehlerId) const {
    if (fehlerId == keinFehler) {
        return {};
    }
    if (const std::string* text = findFeldtypText(errorKey, fehlerId)) {
        return *text;
    }
    throw std::runtime_error("Unbekannte Kombination aus errorKey '" + std::string(errorKey) + "' und fehlerId '" +
                             std::to_string(fehlerId) + "'\n");
}

std::string DefaultFehlerLookup::getFormalFehlertext(RuntimeFormalErrorEnum fehlerId) const {
    if (fehlerId == RuntimeFormalErrorEnum::KeinFehler) {
        return {};
    }
    const auto id = static_cast<int>(fehlerId);
    if (const std::string* text = findText(katalog().formalTexts, id)) {
        return *text;
    }
    throw std::runtime_error("Unbekannte fehlerId '" + std::to_string(id) + "'\n");
}

// "Feld '$<fieldName>$': Zu lang" becomes "Zu lang". The cut is at the first colon, and a text
// without one stays whole.
std::string UtilFehlerLookup::getFeldtypFehlertext(std::string_view errorKey, int fehlerId) const {
    std::string text = DefaultFehlerLookup::getFeldtypFehlertext(errorKey, fehlerId);
    const std::size_t colon = text.find(':');
    if (text.starts_with("Feld") && colon != std::string::npos) {
        return trimLeft(text.substr(colon + 1), whitespaceCharacters);
    }
    return text;
}

}  // namespace varnekrules_54_0
