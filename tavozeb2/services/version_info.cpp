/*
 * Builds the version entries from the validator's metadata, one lookup per key. The metadata texts
 * pass through `putNonEmpty`, so an absent, non-text or empty value leaves its key out.
 */
#include "tavozeb2/services/version_info.h"

#include <string>

#include "rules/meta/keys.h"

namespace tavo::zeb2 {

iface::VersionInfo buildVersionInfo(const rules::ITZValidator& validator) {
    namespace keys = rules::keys::datenart;

    iface::VersionInfo info;
    putNonEmpty(validator.getWert(keys::version), "Label-Information", info);
    putNonEmpty(validator.getWert(keys::branchUrsprung), "Branch-Information", info);
    putNonEmpty(validator.getWert(keys::datenart), "Datenart", info);

    // Kept in a local because the pointer form of `any_cast` below points into it. A value that is
    // not exactly a `bool` gives null, and then neither the year nor the version is entered.
    const boost::any vzBasiert = validator.getWert(keys::vzBasiert);
    if (const bool* byYear = boost::any_cast<bool>(&vzBasiert)) {
        if (*byYear) {
            putNonEmpty(validator.getWert(keys::vz), "Veranlagungszeitraum", info);
        } else {
            putNonEmpty(validator.getWert(keys::appVersion), "Version", info);
        }
    }
    info.emplace("ZEB Runtime-Version", "54_0");
    return info;
}

void putNonEmpty(const boost::any& value, std::string_view key, iface::VersionInfo& info) {
    if (const auto* text = boost::any_cast<std::string>(&value); text != nullptr && !text->empty()) {
        info.emplace(key, *text);
    }
}

}  // namespace tavo::zeb2
