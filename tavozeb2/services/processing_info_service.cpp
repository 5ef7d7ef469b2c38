/*
 * Keeps properties in a map and answers a lookup with a copy of the value, or with nothing for an
 * unknown key.
 */
#include "tavozeb2/services/processing_info_service.h"

namespace tavo::zeb2 {

std::optional<std::string> ProcessingInfoService::getValue(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? std::optional(found->second) : std::nullopt;
}

void ProcessingInfoService::setValue(std::string_view key, std::string_view value) {
    // `emplace` does not overwrite: after "a" is set to "1" and then to "2", the answer stays "1".
    values_.emplace(key, value);
}

void fillProcessingInfo(iface::IProcessingInfoService& service, const iface::TextPairs& properties) {
    for (const auto& [key, value] : properties) {
        service.setValue(key, value);
    }
}

}  // namespace tavo::zeb2
