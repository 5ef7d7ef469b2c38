#include "host/api/print/simply_typed_map.h"

namespace tavo::print2 {

std::optional<std::string> SimplyTypedMap::getStringVariable(std::string_view name) const {
    const auto found = entries_.find(name);
    return found == entries_.end() ? std::nullopt : std::optional(found->second);
}

void SimplyTypedMap::setStringVariable(std::string_view name, std::string_view value) {
    entries_.insert_or_assign(std::string(name), std::string(value));
}

}  // namespace tavo::print2
