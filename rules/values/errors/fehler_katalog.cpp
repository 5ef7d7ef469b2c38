/*
 * Turns the JSON error catalogue into two tables: runtime error texts by id, and field-type texts
 * by error key and id. `loadFehlerKatalog` parses the document, hands each child of "formalErrors"
 * to `addEntry`, which translates the placeholders and files the text, and finally compares the
 * number of runtime texts with the expected count. A failure in any of these steps throws, so a
 * caller never receives a half-filled catalogue.
 */
#include "rules/values/errors/fehler_katalog.h"

#include <array>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include "embedded/fehler_katalog_json.h"
#include "rules/base/text/strings.h"
#include "rules/values/errors/feldtyp_fehler_ids.h"
#include "rules/values/errors/formale_fehler_constants.h"

namespace varnekrules_54_0 {
namespace {

using boost::property_tree::ptree;

struct Translation {
    std::string_view placeholder;
    std::string_view token;
};

// Applied from top to bottom. The closing bracket belongs to the placeholder, so "<Datumwert>"
// does not match inside "<DatumwertTag>". Both `FeldName` and `FeldSchluessel` end up as the same
// token, and `FeldPfadname` and `KontextName` lose their dollar signs.
constexpr auto translations = std::to_array<Translation>({
    {"$<FeldName>.Wert$", "$<fieldName>.Value$"},
    {"$<FeldName>$", "$<fieldName>$"},
    {"$<FeldSchluessel>$", "$<fieldName>$"},
    {"$<FeldPfadname>$", "<fieldPathName>"},
    {"$<KontextName>$", "<groupName>"},
    {"<AnzahlIndicesAngegeben>", "<numberOfIndicesSpecified>"},
    {"<AnzahlIndicesErwartet>", "<numberOfIndicesExpected>"},
    {"<KontextIndexAngegeben>", "<groupIndexSpecified>"},
    {"<MaxKontextIndex>", "<maxGroupIndex>"},
    {"<MinLaenge>", "<minLength>"},
    {"<MaxLaenge>", "<maxLength>"},
    {"<MinWert>", "<minValue>"},
    {"<MaxWert>", "<maxValue>"},
    {"<AnzahlVorkommastellen>", "<numberOfDigitsBeforeDecimalPoint>"},
    {"<AnzahlNachkommastellen>", "<numberOfDecimalPlaces>"},
    {"<AnzahlNachkommastellenBis>", "<maxNumberOfDecimalPlaces>"},
    {"<WahrWert>", "<trueValue>"},
    {"<FalschWert>", "<falseValue>"},
    {"<Datumformat>", "<dateFormat>"},
    {"<Datumwert>", "<dateString>"},
    {"<DatumwertTag>", "<dateStringDay>"},
    {"<DatumwertMonat>", "<dateStringMonth>"},
    {"<DatumwertJahr>", "<dateStringYear>"},
    {"<Datumsbereichsformat>", "<timeIntervalFormat>"},
    {"0<DezimalTrenner>00", "0<decimalSeparator>00"},
    {"0<DezimalTrenner><Nullen>", "0<decimalSeparator><zeros>"},
    {"<DezimalTrennerFalsch>", "<decimalSeparatorInvalid>"},
    {"<NullWert>", "0"},
});

// A text under -1 serves every id of its key and is preferred by the lookup, so a second text
// beside it could never be returned. The test works in both directions, whichever entry comes
// first.
void addFeldtypText(FehlerIdZuFehlertextMap& texts, int id, std::string text) {
    constexpr int anyId = FehlerIds::ERRORKEY_VERWENDET_KEINE_FEHLERIDS;
    if (texts.contains(id)) {
        throw std::runtime_error("Mehrmals verwendete feldTypVordefiniertFehlerId " + std::to_string(id));
    }
    if (texts.contains(anyId) || (id == anyId && !texts.empty())) {
        throw std::runtime_error(
            "feldTypVordefiniertFehlerId ERRORKEY_VERWENDET_KEINE_FEHLERIDS muß einziger Eintrag in der "
            "FehlerIdZuFehlertextMap sein");
    }
    texts.emplace(id, std::move(text));
}

void addFormalText(FehlerIdZuFehlertextMap& texts, int id, std::string text) {
    if (!texts.emplace(id, std::move(text)).second) {
        throw std::runtime_error("Mehrmals verwendeter runtimeFormalError " + std::to_string(id));
    }
}

/// Not the tree's own conversion, which follows the process's locale.
std::optional<int> readId(const ptree& entry, const char* member) {
    // A missing member is read as an empty text and does not throw, which lets `addEntry` try one
    // member after the other.
    return tryParseInt(entry.get<std::string>(member, ""));
}

// `errorKey` and `errorText` are required even in an entry without an id; `get` throws if either
// is missing. An entry with both ids is filed as a field-type text only.
void addEntry(FehlerKatalog& katalog, const ptree& entry) {
    const auto errorKey = entry.get<std::string>("errorKey");
    std::string text = translatePlaceholderNames(entry.get<std::string>("errorText"));
    if (const std::optional<int> feldtypId = readId(entry, "feldTypVordefiniertFehlerId")) {
        addFeldtypText(katalog.feldtypTextsByErrorKey[errorKey], *feldtypId, std::move(text));
    } else if (const std::optional<int> runtimeId = readId(entry, "runtimeFormalError")) {
        addFormalText(katalog.formalTexts, *runtimeId, std::move(text));
    }
}

FehlerKatalog readKatalog(std::string_view json) {
    std::istringstream stream{std::string(json)};
    ptree document;
    boost::property_tree::read_json(stream, document);

    FehlerKatalog katalog;
    for (const auto& [name, entry] : document.get_child("formalErrors")) {
        addEntry(katalog, entry);
    }
    // `addFormalText` refuses repeated ids, so the size is the number of distinct ids.
    if (katalog.formalTexts.size() != IFormaleFehlerConstants::runtimeFormalErrorCount) {
        throw std::runtime_error("Nicht für alle RuntimeFormalErrorEnum ist ein Eintrag vorhanden.");
    }
    return katalog;
}

}  // namespace

std::string_view buildFehlerKatalogText() {
    return embedded::fehlerKatalog;
}

// The exceptions of Boost's JSON parser and property tree derive from `std::runtime_error`, so
// malformed text and missing members get this prefix too.
FehlerKatalog loadFehlerKatalog(std::string_view json) {
    try {
        return readKatalog(json);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("Fehler beim Initialisieren der Fehlertexte: ") + error.what());
    }
}

std::string translatePlaceholderNames(std::string text) {
    // The text of the enumerations alone names its field the way a rule's message does.
    if (text == "Das Feld '$<FeldName>$' enthält einen ungültigen Wert.") {
        // Yields '$Feld$' and skips the table, which would have produced '$<fieldName>$'.
        return replaceAll(text, "<FeldName>", "Feld");
    }
    for (const auto& [placeholder, token] : translations) {
        if (text.find(placeholder) != std::string::npos) {
            text = replaceAll(text, placeholder, token);
        }
    }
    return text;
}

}  // namespace varnekrules_54_0
