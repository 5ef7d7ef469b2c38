#pragma once

#include <memory>

#include "host/api/file_system_object.h"
#include "host/api/plugin_host.h"
#include "host/api/plugin_logger.h"
#include "host/api/progress_callback.h"
#include "host/api/settings.h"

namespace tavo::plugin2::iface {

/// The functions by which a plug-in obtains objects of the host. A host may leave any of them out, and any of them
/// may answer null. They, and the objects that they give, may throw as `plugin_host.h` says, but for the logger's
/// `log`, which must not.
struct Factories {
    ISettings* (*settings)(PluginHost& host) = nullptr;
    std::unique_ptr<IFileSystemObject> (*fileSystemObject)(PluginHost& host) = nullptr;
    std::unique_ptr<IProgressCallback> (*progressCallback)(PluginHost& host) = nullptr;
    IPluginLogger* (*logger)() = nullptr;
};

enum class FactoryId {
    Settings = 1,
    FileSystemObject = 3,
    ProgressCallback = 4,
    Logger = 8,
};

/// [host] Installs the host's factories for the whole process. Call it before the first call into a plug-in, which may
/// keep the functions until it is unloaded, and never while such a call runs.
void installFactories(const Factories& factories);

/// A factory with its type erased; `getFactory` restores it.
using FactoryFunc = void (*)();

/// [plug-in, any thread] The host's factory with the given id, or null when the host has none.
FactoryFunc getFactoryFuncById(FactoryId id);

/// `getFactoryFuncById`, with the type that belongs to the id.
template <FactoryId id>
auto getFactory() {
    const FactoryFunc factory = getFactoryFuncById(id);
    if constexpr (id == FactoryId::Settings) {
        return reinterpret_cast<decltype(Factories::settings)>(factory);
    } else if constexpr (id == FactoryId::FileSystemObject) {
        return reinterpret_cast<decltype(Factories::fileSystemObject)>(factory);
    } else if constexpr (id == FactoryId::ProgressCallback) {
        return reinterpret_cast<decltype(Factories::progressCallback)>(factory);
    } else {
        static_assert(id == FactoryId::Logger);
        return reinterpret_cast<decltype(Factories::logger)>(factory);
    }
}

}  // namespace tavo::plugin2::iface
