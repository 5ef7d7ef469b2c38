#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "tavozeb2/services/base_plugin_service.h"

namespace tavo::zeb2 {

/// A schema that lies in the library's constant data.
struct StoredSchema {
    std::string_view name;
    iface::CompressedSchema schema;
};

/// A schema that is produced when it is asked for.
struct SchemaCallback {
    std::string_view name;
    iface::CompressedSchema (*produce)();
};

/// Hands out compressed schemas by name.
class BaseResolverService final : public BasePluginService<iface::ISchemaResolverService> {
public:
    BaseResolverService(std::unique_ptr<iface::PluginHost> host, std::optional<std::string> mainSchemaName,
                        std::optional<std::string> secondarySchemaName, std::optional<std::string> versionLabel);

    /// The table must outlive the service. Its schemas take precedence over registered ones.
    BaseResolverService(std::unique_ptr<iface::PluginHost> host, std::span<const SchemaCallback> callbacks)
        : BasePluginService(std::move(host)), callbacks_(callbacks) {}

    /// A name that is registered already keeps its schema.
    void registerSchemas(std::span<const StoredSchema> schemas);

    std::optional<std::string> getMainSchemaName() const override { return mainSchemaName_; }
    std::optional<std::string> getSecondarySchemaName() const override { return secondarySchemaName_; }
    std::optional<iface::CompressedSchema> getSchema(std::string_view name) const override;
    std::string getVersionLabel() const override { return versionLabel_.value_or("NN"); }
    std::string getAdditionalInfo() const override { return {}; }

private:
    std::span<const SchemaCallback> callbacks_;
    std::map<std::string, iface::CompressedSchema, std::less<>> schemas_;
    std::optional<std::string> mainSchemaName_;
    std::optional<std::string> secondarySchemaName_;
    std::optional<std::string> versionLabel_;
};

}  // namespace tavo::zeb2
