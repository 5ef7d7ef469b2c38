#include "host/api/print/data_item.h"

#include <algorithm>

namespace tavo::print2 {

std::optional<std::string> AbstractDataItem::getProperty(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &Property::name);
    const auto* text = found == properties_.end() ? nullptr : std::get_if<std::string>(&found->value);
    return text == nullptr ? std::nullopt : std::optional(*text);
}

}  // namespace tavo::print2
