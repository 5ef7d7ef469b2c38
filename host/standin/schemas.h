#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/services.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

/// The text of a schema; nothing when the plug-in has none of that name. Throws std::runtime_error for a damaged one.
std::optional<std::string> inflateSchema(const iface::ISchemaResolverService& resolver, std::string_view name);

/// The schemas that the plug-in names, followed by those of its own that they include.
std::vector<std::string> schemaNames(const iface::ISchemaResolverService& resolver);

}  // namespace tavo::standin
