#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/factories.h"

namespace tavo::test {

namespace iface = plugin2::iface;

/// The host of a test: while one lives, the process's factories answer from it and record in it.
struct FakeHost : iface::PluginHost, iface::IPluginLogger, iface::ISettings {
    struct Registration {
        iface::ServiceId id;
        std::string exportName;
        std::string dataTypeKey;
        iface::VersionInfo info;
    };

    FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;
    ~FakeHost() override;

    /// A handle for a service to own; `liveHandles` counts them.
    std::unique_ptr<iface::PluginHost> newHandle();

    void registerVersionInfo(std::string_view product, std::string_view file, std::string_view interface) override;
    void registerServiceFactory(iface::ServiceId id, std::string_view exportName, std::string_view dataTypeKey,
                                const iface::VersionInfo& info) override;
    void log(iface::LogLevel level, std::string_view text) override;
    bool isEnabled(iface::LogLevel level) const override { return level >= logLevel; }
    std::optional<std::string> getString(std::string_view key) const override;
    std::optional<bool> getBool(std::string_view key) const override;

    // A factory answers null for what is not offered.
    bool offersLogger = true;
    bool offersSettings = true;
    bool offersFileSystem = true;
    bool offersProgress = true;

    /// What `isEnabled` answers by; `log` records lines of every level.
    iface::LogLevel logLevel = iface::LogLevel::Trace;
    /// A flag is on when its text is "true".
    std::map<std::string, std::string, std::less<>> settings;
    /// The contents of the files that the host knows, by path.
    std::map<std::string, std::string, std::less<>> files;
    /// Paths that can be neither created nor written.
    std::set<std::string, std::less<>> lockedPaths;

    std::vector<std::string> versions;
    std::vector<Registration> registrations;
    std::vector<std::string> lines;     ///< "4 text", for every line that the logger was given.
    std::vector<std::string> errors;    ///< The texts of the lines of level 4.
    std::vector<std::string> progress;  ///< "30: 1/2"
    std::vector<std::string> createdFiles;
    int liveHandles = 0;
};

}  // namespace tavo::test
