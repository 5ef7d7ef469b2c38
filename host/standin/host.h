#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/file_system_object.h"
#include "host/api/plugin_logger.h"
#include "host/api/progress_callback.h"
#include "host/api/services.h"
#include "host/api/settings.h"
#include "host/standin/files.h"
#include "host/standin/namespaces.h"
#include "util/result_codes.h"

namespace tavo::standin {

/// What a plug-in can obtain from the host. An object or function that is left out is not offered. The objects outlive
/// the `Host`; all are used from whichever threads call it.
struct Environment {
    iface::ISettings* settings = nullptr;
    iface::IPluginLogger* logger = nullptr;
    std::function<std::unique_ptr<iface::IFileSystemObject>()> makeFileSystemObject = [] {
        return std::make_unique<FileSystemObject>();
    };
    std::function<std::unique_ptr<iface::IProgressCallback>()> makeProgressCallback{};
};

/// What a plug-in announced when it was initialised.
struct Registration {
    struct Service {
        iface::ServiceId id{};
        std::string exportName{};
        std::string dataTypeKey{};
        iface::VersionInfo versionInfo{};
    };

    std::string productVersion{};
    std::string fileVersion{};
    std::string interfaceVersion{};
    std::vector<Service> services{};
    /// The ids of the plug-in's main services.
    std::vector<int> types{};
};

/// How an operation of the plug-in ended.
struct Outcome {
    iface::ResultCode code = TAVO_OK;
    /// The text of an exception that left the operation. It is logged too, and `code` is TAVO_GLOBAL_UNKNOWN.
    std::string exception{};

    /// Nothing worse than hints.
    bool passed() const { return code == TAVO_OK || code == TAVO_GLOBAL_HINWEISE; }
};

/// A loaded and initialised plug-in with one of each of its services; Xerces is initialised for as long. A process has
/// one host at a time. Several threads may call it at once, each with a request, results and an engine of its own.
class Host {
public:
    /// Throws std::runtime_error when the library cannot be loaded or is no complete plug-in.
    Host(const std::string& pluginPath, Environment environment);
    ~Host();

    const Registration& registration() const;
    const iface::IProcessingInfoService& processingInfo() const;
    const iface::ISchemaResolverService& schemaResolver() const;

    Outcome read(iface::IProcessingRequest& request) const;
    Outcome process(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                    iface::IResultCollection& results) const;
    Outcome print(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                  iface::IPrintEngine& engine) const;
    Outcome selectList(std::string_view field, std::string& output) const;

    /// Reads and, when that succeeds, processes.
    Outcome check(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                  iface::IResultCollection& results) const;

    /// Checks and, when that passes, prints. A print that succeeds leaves the outcome of the check.
    Outcome checkAndPrint(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                          iface::IResultCollection& results, iface::IPrintEngine& engine) const;

private:
    struct Plugin;

    std::unique_ptr<Plugin> plugin_;
};

}  // namespace tavo::standin
