#include "rules/base/darstellungs_information.h"

namespace varnekrules_54_0 {

void DarstellungsInformation::setWert(std::string_view key, std::string_view qualifier, std::string_view value) {
    if (key.empty()) {
        throw std::runtime_error(
            "Ungueltiger (leerer) Schluessel fuer Darstellungsinformation (Schluessel = '', Wert = '" +
            std::string(value) + "')");
    }
    values_[{std::string(key), std::string(qualifier)}] = value;
}

const std::string& DarstellungsInformation::getWert(std::string_view key, std::string_view qualifier) const {
    static const std::string absent = "null";
    const std::string* value = find(key, qualifier);
    return value != nullptr ? *value : absent;
}

// There are a handful of entries, and the map's own search would need a copy of both texts.
const std::string* DarstellungsInformation::find(std::string_view key, std::string_view qualifier) const {
    for (const auto& [name, value] : values_) {
        if (name.first == key && name.second == qualifier) {
            return &value;
        }
    }
    return nullptr;
}

}  // namespace varnekrules_54_0
