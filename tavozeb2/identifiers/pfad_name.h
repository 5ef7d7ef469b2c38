#pragma once

#include <string>
#include <string_view>

#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/identifiers/zeb_identifier.h"

namespace tavo::zeb2 {

/// The path of the field that `field` names, by path or by unique name. Throws `std::runtime_error` when the metadata
/// have no such field.
std::string getPfadName(std::string_view field, const rules::IMetaDatenartVZApp& meta);

/// The first instance of that field, with one index per step of its path.
ZEBIdentifier identifierFromMetadata(std::string_view field, const rules::IMetaDatenartVZApp& meta);

}  // namespace tavo::zeb2
