/*
 * Looks a schema up by name in two stores, first the callback table and then the map that
 * `registerSchemas` fills, and answers nothing when neither has it.
 */
#include "tavozeb2/services/base_resolver_service.h"

#include <algorithm>

namespace tavo::zeb2 {

// Leaves `callbacks_` an empty span, so a service built this way finds registered schemas only.
BaseResolverService::BaseResolverService(std::unique_ptr<iface::PluginHost> host,
                                         std::optional<std::string> mainSchemaName,
                                         std::optional<std::string> secondarySchemaName,
                                         std::optional<std::string> versionLabel)
    : BasePluginService(std::move(host)),
      mainSchemaName_(std::move(mainSchemaName)),
      secondarySchemaName_(std::move(secondarySchemaName)),
      versionLabel_(std::move(versionLabel)) {}

void BaseResolverService::registerSchemas(std::span<const StoredSchema> schemas) {
    for (const auto& [name, schema] : schemas) {
        schemas_.emplace(name, schema);
    }
}

std::optional<iface::CompressedSchema> BaseResolverService::getSchema(std::string_view name) const {
    if (const auto callback = std::ranges::find(callbacks_, name, &SchemaCallback::name);
        callback != callbacks_.end()) {
        // Runs anew for each request, as the result is not stored; of two callbacks with one name,
        // the first is used.
        return callback->produce();
    }
    const auto stored = schemas_.find(name);
    return stored != schemas_.end() ? std::optional(stored->second) : std::nullopt;
}

}  // namespace tavo::zeb2
