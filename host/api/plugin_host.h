#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

/// The boundary between the host and a plug-in.
///
/// These rules hold unless a declaration says otherwise:
/// - Threads: the plug-in starts none. It calls the host only from within a call of the host, on that call's thread.
///   The objects of one request are used by one thread at a time; different requests may run side by side.
/// - Arguments: a reference or a view is borrowed until the call returns. The callee copies what it keeps.
/// - Results: a reference or a view is valid while the object that gave it lives and is not changed. A
///   `std::unique_ptr` passes ownership; its receiver destroys the object before the plug-in is unloaded.
/// - Texts are UTF-8.
/// - Exceptions: one may leave any operation of the plug-in, and the host catches it. A failed allocation leaves every
///   operation as `std::bad_alloc`, never as a result code: initialisation, the service factories, `read`, `process`,
///   `print` and `getSelectList` alike, and also when only a line of the log was being composed, so that no line is
///   dropped for want of memory. The host's objects, and the functions of `factories.h`, may throw from any of their
///   operations unless a declaration says otherwise. The plug-in's operation that called them then fails, and has
///   released what it made: what they threw leaves it as it was thrown, or it answers a code of its own failure such
///   as `TAVO_GLOBAL_UNKNOWN` or `TAVO_GLOBAL_INTERNER_FEHLER`, never a finding, a fault of the request or success. A
///   read that throws leaves the request without blocks. No destructor of the plug-in throws.
namespace tavo::plugin2::iface {

/// The kinds of service that a plug-in can offer.
enum class ServiceId {
    SelectList = 1,
    DataProcessing = 2,
    ProcessingInfo = 4,
    SchemaResolver = 7,
};

/// What a plug-in tells about itself when it registers a service.
using VersionInfo = std::map<std::string, std::string, std::less<>>;

/// A handle on the host. The one given to `tavo_plugin2_initialize` stays the host's; every service factory gets a
/// handle of its own, which the service deletes.
class PluginHost {
public:
    virtual ~PluginHost() = default;

    /// Announces the plug-in's versions. Called once, during initialisation.
    virtual void registerVersionInfo(std::string_view productVersion, std::string_view fileVersion,
                                     std::string_view interfaceVersion) = 0;

    /// Announces that the exported function `exportName` creates the service `id` for the data type `dataTypeKey`.
    /// Called during initialisation only.
    virtual void registerServiceFactory(ServiceId id, std::string_view exportName, std::string_view dataTypeKey,
                                        const VersionInfo& versionInfo) = 0;
};

}  // namespace tavo::plugin2::iface
