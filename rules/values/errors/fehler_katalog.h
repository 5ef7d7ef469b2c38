#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace varnekrules_54_0 {

using FehlerIdZuFehlertextMap = std::map<int, std::string>;

/// The texts of an error catalogue, with their placeholders translated.
struct FehlerKatalog {
    FehlerIdZuFehlertextMap formalTexts;
    std::map<std::string, FehlerIdZuFehlertextMap, std::less<>> feldtypTextsByErrorKey;
};

/// The built-in catalogue, fehler_katalog.json.
std::string_view buildFehlerKatalogText();

/// Reads the "formalErrors" of a catalogue; its entries without an id, and its "parameters", are documentation.
/// Throws `std::runtime_error` when the text is malformed, has an id twice or lacks a runtime error.
FehlerKatalog loadFehlerKatalog(std::string_view json);

/// Turns the German placeholders of a catalogue text into the tokens that the formal checks fill in.
std::string translatePlaceholderNames(std::string text);

}  // namespace varnekrules_54_0
