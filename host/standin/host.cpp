#include "host/standin/host.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include <dlfcn.h>
#include <xercesc/util/PlatformUtils.hpp>

#include "host/api/entry_points.h"
#include "host/api/factories.h"

namespace tavo::standin {
namespace {

/// Offers an environment to the plug-in. The factories are plain functions, so they find it through a static.
class InstalledEnvironment {
public:
    explicit InstalledEnvironment(Environment environment) : environment_(std::move(environment)) {
        if (current != nullptr) {
            throw std::logic_error("a process has one host at a time");
        }
        current = &environment_;
        iface::installFactories({
            .settings = [](iface::PluginHost&) { return current->settings; },
            .fileSystemObject = [](iface::PluginHost&) { return make(current->makeFileSystemObject); },
            .progressCallback = [](iface::PluginHost&) { return make(current->makeProgressCallback); },
            .logger = logger,
        });
    }

    InstalledEnvironment(const InstalledEnvironment&) = delete;
    InstalledEnvironment& operator=(const InstalledEnvironment&) = delete;
    ~InstalledEnvironment() { current = nullptr; }

    static iface::IPluginLogger* logger() { return current == nullptr ? nullptr : current->logger; }

private:
    template <typename Object>
    static std::unique_ptr<Object> make(const std::function<std::unique_ptr<Object>()>& factory) {
        return factory ? factory() : nullptr;
    }

    static inline const Environment* current = nullptr;
    Environment environment_;
};

struct XercesPlatform {
    XercesPlatform() { xercesc::XMLPlatformUtils::Initialize(); }
    XercesPlatform(const XercesPlatform&) = delete;
    XercesPlatform& operator=(const XercesPlatform&) = delete;
    ~XercesPlatform() { xercesc::XMLPlatformUtils::Terminate(); }
};

class Library {
public:
    explicit Library(const std::string& path)
        // A bare name would be looked for in the system's library folders.
        : handle_(::dlopen((path.find('/') == std::string::npos ? "./" + path : path).c_str(), RTLD_NOW)) {
        if (handle_ == nullptr) {
            throw std::runtime_error(std::string("cannot load the plug-in: ") + ::dlerror());
        }
    }

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { ::dlclose(handle_); }

    template <typename Function>
    Function& function(const std::string& name) const {
        void* const symbol = ::dlsym(handle_, name.c_str());
        if (symbol == nullptr) {
            throw std::runtime_error("the plug-in does not export " + name);
        }
        return *reinterpret_cast<Function*>(symbol);
    }

private:
    void* handle_;
};

class Handle final : public iface::PluginHost {
public:
    explicit Handle(Registration& registration) : registration_(registration) {}

    void registerVersionInfo(std::string_view productVersion, std::string_view fileVersion,
                             std::string_view interfaceVersion) override {
        registration_.productVersion = productVersion;
        registration_.fileVersion = fileVersion;
        registration_.interfaceVersion = interfaceVersion;
    }

    void registerServiceFactory(iface::ServiceId id, std::string_view exportName, std::string_view dataTypeKey,
                                const iface::VersionInfo& versionInfo) override {
        registration_.services.push_back({id, std::string(exportName), std::string(dataTypeKey), versionInfo});
    }

private:
    Registration& registration_;
};

Registration initialize(const Library& library) {
    Registration registration;
    Handle handle(registration);
    if (!library.function<iface::InitializeFunc>("tavo_plugin2_initialize")(&handle)) {
        throw std::runtime_error("the plug-in refused to be initialised");
    }
    library.function<iface::GetTypesFunc>("tavo_plugin_get_types")(&registration.types);
    return registration;
}

template <typename Service>
std::unique_ptr<Service> createService(iface::ServiceId id, const Library& library, Registration& registration) {
    const auto service = std::ranges::find(registration.services, id, &Registration::Service::id);
    if (service == registration.services.end()) {
        throw std::runtime_error("the plug-in did not register service " + std::to_string(static_cast<int>(id)));
    }
    auto& factory = library.function<iface::ServiceFactoryFunc<Service>>(service->exportName);
    return std::unique_ptr<Service>(factory(new Handle(registration)));
}

Outcome failedWith(std::string exception) {
    if (iface::IPluginLogger* logger = InstalledEnvironment::logger()) {
        logger->log(iface::LogLevel::Error, "an exception left the plug-in: " + exception);
    }
    return {TAVO_GLOBAL_UNKNOWN, std::move(exception)};
}

template <typename Operation>
Outcome guarded(Operation operation) {
    try {
        return {operation()};
    } catch (const std::exception& error) {
        return failedWith(error.what());
    } catch (...) {
        return failedWith("unknown exception");
    }
}

}  // namespace

/// Each member needs those before it for as long as it lives.
struct Host::Plugin {
    Plugin(const std::string& path, Environment environment) : environment(std::move(environment)), library(path) {}

    template <typename Service>
    std::unique_ptr<Service> create(iface::ServiceId id) {
        return createService<Service>(id, library, registration);
    }

    InstalledEnvironment environment;
    XercesPlatform xerces;
    Library library;
    Registration registration = initialize(library);
    std::unique_ptr<iface::IVarnekDataProcessingService> dataProcessing =
        create<iface::IVarnekDataProcessingService>(iface::ServiceId::DataProcessing);
    std::unique_ptr<iface::IProcessingInfoService> processingInfo =
        create<iface::IProcessingInfoService>(iface::ServiceId::ProcessingInfo);
    std::unique_ptr<iface::ISchemaResolverService> schemaResolver =
        create<iface::ISchemaResolverService>(iface::ServiceId::SchemaResolver);
    std::unique_ptr<iface::ISelectListService> selectLists =
        create<iface::ISelectListService>(iface::ServiceId::SelectList);
};

Host::Host(const std::string& pluginPath, Environment environment)
    : plugin_(std::make_unique<Plugin>(pluginPath, std::move(environment))) {}

Host::~Host() = default;

const Registration& Host::registration() const {
    return plugin_->registration;
}

const iface::IProcessingInfoService& Host::processingInfo() const {
    return *plugin_->processingInfo;
}

const iface::ISchemaResolverService& Host::schemaResolver() const {
    return *plugin_->schemaResolver;
}

Outcome Host::read(iface::IProcessingRequest& request) const {
    return guarded([&] { return plugin_->dataProcessing->read(request); });
}

Outcome Host::process(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                      iface::IResultCollection& results) const {
    return guarded([&] { return plugin_->dataProcessing->process(request, definitions, results); });
}

Outcome Host::print(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                    iface::IPrintEngine& engine) const {
    return guarded([&] { return plugin_->dataProcessing->print(request, definitions, engine); });
}

Outcome Host::selectList(std::string_view field, std::string& output) const {
    return guarded([&] { return plugin_->selectLists->getSelectList(field, output); });
}

Outcome Host::check(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                    iface::IResultCollection& results) const {
    const Outcome outcome = read(request);
    return outcome.code == TAVO_OK ? process(request, definitions, results) : outcome;
}

Outcome Host::checkAndPrint(iface::IProcessingRequest& request, const iface::IDefdaten& definitions,
                            iface::IResultCollection& results, iface::IPrintEngine& engine) const {
    Outcome checked = check(request, definitions, results);
    if (!checked.passed()) {
        return checked;
    }
    const Outcome printed = print(request, definitions, engine);
    return printed.code == TAVO_OK ? checked : printed;
}

}  // namespace tavo::standin
