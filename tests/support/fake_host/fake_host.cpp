#include "tests/support/fake_host/fake_host.h"

namespace tavo::test {
namespace {

FakeHost* current = nullptr;

class Handle final : public iface::PluginHost {
public:
    explicit Handle(int& liveHandles) : liveHandles_(++liveHandles) {}
    ~Handle() override { --liveHandles_; }

    void registerVersionInfo(std::string_view, std::string_view, std::string_view) override {}
    void registerServiceFactory(iface::ServiceId, std::string_view, std::string_view,
                                const iface::VersionInfo&) override {}

private:
    int& liveHandles_;
};

class File final : public iface::IFileSystemObject {
public:
    const std::string& getPath() const override { return path_; }
    void setPath(std::string_view path) override { path_ = path; }
    void removeFile() override { current->files.erase(path_); }

    bool createFile() override {
        if (current->lockedPaths.contains(path_)) {
            return false;
        }
        current->files[path_].clear();
        current->createdFiles.push_back(path_);
        return true;
    }

    std::optional<std::string> readFile() const override {
        const auto file = current->files.find(path_);
        return file != current->files.end() ? std::optional(file->second) : std::nullopt;
    }

    bool testAccess(iface::FileAccess access) const override {
        return current->files.contains(path_) &&
               (access == iface::FileAccess::Exists || !current->lockedPaths.contains(path_));
    }

private:
    std::string path_;
};

struct Progress final : iface::IProgressCallback {
    void report(iface::ProgressPhase phase, std::size_t done, std::size_t total) override {
        current->progress.push_back(std::to_string(static_cast<int>(phase)) + ": " + std::to_string(done) + '/' +
                                    std::to_string(total));
    }
};

bool offers(bool FakeHost::*object) {
    return current != nullptr && current->*object;
}

constexpr iface::Factories factories{
    .settings = [](iface::PluginHost&) -> iface::ISettings* {
        return offers(&FakeHost::offersSettings) ? current : nullptr;
    },
    .fileSystemObject = [](iface::PluginHost&) -> std::unique_ptr<iface::IFileSystemObject> {
        return offers(&FakeHost::offersFileSystem) ? std::make_unique<File>() : nullptr;
    },
    .progressCallback = [](iface::PluginHost&) -> std::unique_ptr<iface::IProgressCallback> {
        return offers(&FakeHost::offersProgress) ? std::make_unique<Progress>() : nullptr;
    },
    .logger = []() -> iface::IPluginLogger* { return offers(&FakeHost::offersLogger) ? current : nullptr; },
};

// The plug-in keeps the first logger factory that it finds, and the first test to log may have no host.
[[maybe_unused]] const bool installed = (iface::installFactories(factories), true);

}  // namespace

FakeHost::FakeHost() {
    current = this;
    iface::installFactories(factories);
}

FakeHost::~FakeHost() {
    current = nullptr;
}

std::unique_ptr<iface::PluginHost> FakeHost::newHandle() {
    return std::make_unique<Handle>(liveHandles);
}

void FakeHost::registerVersionInfo(std::string_view product, std::string_view file, std::string_view interface) {
    versions = {std::string(product), std::string(file), std::string(interface)};
}

void FakeHost::registerServiceFactory(iface::ServiceId id, std::string_view exportName, std::string_view dataTypeKey,
                                      const iface::VersionInfo& info) {
    registrations.push_back({id, std::string(exportName), std::string(dataTypeKey), info});
}

void FakeHost::log(iface::LogLevel level, std::string_view text) {
    lines.push_back(std::to_string(static_cast<int>(level)).append(" ").append(text));
    if (level == iface::LogLevel::Error) {
        errors.emplace_back(text);
    }
}

std::optional<std::string> FakeHost::getString(std::string_view key) const {
    const auto setting = settings.find(key);
    return setting != settings.end() ? std::optional(setting->second) : std::nullopt;
}

std::optional<bool> FakeHost::getBool(std::string_view key) const {
    const std::optional<std::string> text = getString(key);
    return text ? std::optional(*text == "true") : std::nullopt;
}

}  // namespace tavo::test
