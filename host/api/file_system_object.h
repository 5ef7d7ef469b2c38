#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tavo::plugin2::iface {

/// What `IFileSystemObject::testAccess` asks about.
enum class FileAccess {
    Exists = 0,
    Write = 2,
};

/// One path of the host's file system, in the platform's native form. Whoever obtained the object owns it.
class IFileSystemObject {
public:
    virtual ~IFileSystemObject() = default;

    virtual const std::string& getPath() const = 0;
    virtual void setPath(std::string_view path) = 0;

    /// Creates an empty file; false when that fails.
    virtual bool createFile() = 0;
    virtual void removeFile() = 0;

    /// The whole file, or nothing when it cannot be read.
    virtual std::optional<std::string> readFile() const = 0;

    virtual bool testAccess(FileAccess access) const = 0;
};

}  // namespace tavo::plugin2::iface
