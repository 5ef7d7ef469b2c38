#include "host/standin/schemas.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include <zlib.h>

namespace tavo::standin {
namespace {

/// Adds `name` when it is a schema of the plug-in, and then those that it includes.
void collect(const iface::ISchemaResolverService& resolver, const std::string& name, std::vector<std::string>& names) {
    const std::optional<std::string> text = inflateSchema(resolver, name);
    if (!text || std::ranges::find(names, name) != names.end()) {
        return;
    }
    names.push_back(name);
    constexpr std::string_view attribute = "schemaLocation=\"";
    for (std::size_t at = text->find(attribute); at != std::string::npos; at = text->find(attribute, at)) {
        at += attribute.size();
        const std::string location = text->substr(at, text->find('"', at) - at);
        collect(resolver, location.substr(location.rfind('/') + 1), names);
    }
}

}  // namespace

std::optional<std::string> inflateSchema(const iface::ISchemaResolverService& resolver, std::string_view name) {
    const std::optional<iface::CompressedSchema> schema = resolver.getSchema(name);
    if (!schema) {
        return std::nullopt;
    }
    std::string text(schema->plainSize, '\0');
    uLongf size = text.size();
    if (::uncompress(reinterpret_cast<Bytef*>(text.data()), &size, reinterpret_cast<const Bytef*>(schema->data.data()),
                     schema->data.size()) != Z_OK ||
        size != text.size()) {
        throw std::runtime_error("the plug-in's schema " + std::string(name) + " is damaged");
    }
    return text;
}

std::vector<std::string> schemaNames(const iface::ISchemaResolverService& resolver) {
    std::vector<std::string> names;
    for (const auto& name : {resolver.getMainSchemaName(), resolver.getSecondarySchemaName()}) {
        if (name) {
            collect(resolver, *name, names);
        }
    }
    return names;
}

}  // namespace tavo::standin
