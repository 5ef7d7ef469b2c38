#pragma once

#include <functional>
#include <map>
#include <string>

#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// Texts by field instance. It can be searched with an identifier of any class, without a copy.
using ValueMap = std::map<ZEBIdentifier, std::string, std::less<>>;

/// The text stored for an instance, or null. Throws `std::invalid_argument` for an identifier without indices.
inline const std::string* findText(const ValueMap& values, const rules::IIdentifier& identifier) {
    ZEBIdentifier::checkIndices(identifier.getIndices());
    const auto found = values.find(identifier);
    return found != values.end() ? &found->second : nullptr;
}

/// As `findText`, with the empty text for an instance that has none.
inline std::string textOrEmpty(const ValueMap& values, const rules::IIdentifier& identifier) {
    const std::string* text = findText(values, identifier);
    return text != nullptr ? *text : std::string();
}

}  // namespace tavo::zeb2
