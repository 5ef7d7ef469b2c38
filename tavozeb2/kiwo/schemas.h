#pragma once

#include <span>
#include <string_view>

#include "tavozeb2/services/base_resolver_service.h"

namespace tavo::kiwo {

inline constexpr std::string_view mainSchemaName = "varnek11_Kiwo_201701_extern.xsd";
inline constexpr std::string_view schemaVersionLabel = "Kiwo (7.0-43.2-1)";

/// The files of kiwo/schemas/, as the build has compressed them.
std::span<const zeb2::StoredSchema> builtInSchemas();

}  // namespace tavo::kiwo
