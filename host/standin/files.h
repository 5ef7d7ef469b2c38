#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/file_system_object.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

/// The whole file, which may be a pipe. Throws std::system_error, also when the file does not fit in memory.
std::string readFile(const std::string& path);

/// Creates or replaces a file. Throws std::system_error, and then leaves no part of `content` behind.
void writeFile(const std::string& path, std::string_view content);

/// A path of the real file system.
class FileSystemObject : public iface::IFileSystemObject {
public:
    const std::string& getPath() const override { return path_; }
    void setPath(std::string_view path) override { path_ = path; }
    bool createFile() override;
    void removeFile() override;
    std::optional<std::string> readFile() const override;
    bool testAccess(iface::FileAccess access) const override;

private:
    std::string path_;
};

}  // namespace tavo::standin
