// A host in a few lines: it loads the plug-in, lists the services that the plug-in registers, and asks one of them
// which procedure it serves. README.md shows how to build it against an installed tree.
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include <dlfcn.h>

#include "host/api/entry_points.h"
#include "host/api/factories.h"
#include "host/api/services.h"

namespace iface = tavo::plugin2::iface;

namespace {

/// Writes what the plug-in registers, and keeps the export of its processing information.
class Handle final : public iface::PluginHost {
public:
    void registerVersionInfo(std::string_view productVersion, std::string_view /*fileVersion*/,
                             std::string_view /*interfaceVersion*/) override {
        std::cout << "product version: " << productVersion << '\n';
    }

    void registerServiceFactory(iface::ServiceId id, std::string_view exportName, std::string_view dataTypeKey,
                                const iface::VersionInfo& /*versionInfo*/) override {
        std::cout << "service " << static_cast<int>(id) << " for " << dataTypeKey << ": " << exportName << '\n';
        if (id == iface::ServiceId::ProcessingInfo) {
            processingInfoExport = exportName;
        }
    }

    std::string processingInfoExport;
};

template <typename Function>
Function* find(void* library, const std::string& name) {
    return reinterpret_cast<Function*>(::dlsym(library, name.c_str()));
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: small_host LIBRARY\n";
        return 2;
    }
    // This host offers no settings, files, progress or log; a plug-in does without them.
    iface::installFactories({});
    void* library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::cerr << ::dlerror() << '\n';
        return 1;
    }
    Handle host;
    auto* initialize = find<iface::InitializeFunc>(library, "tavo_plugin2_initialize");
    if (initialize == nullptr || !initialize(&host) || host.processingInfoExport.empty()) {
        std::cerr << "not a plug-in with processing information: " << argv[1] << '\n';
        return 1;
    }
    using InfoFactory = iface::ServiceFactoryFunc<iface::IProcessingInfoService>;
    if (auto* factory = find<InfoFactory>(library, host.processingInfoExport)) {
        // The service owns its handle; the host owns the service, and deletes it before the library is unloaded.
        const std::unique_ptr<iface::IProcessingInfoService> info(factory(new Handle));
        std::cout << "verfahren: " << info->getValue("verfahren").value_or("") << '\n';
    }
    ::dlclose(library);
    return 0;
}
