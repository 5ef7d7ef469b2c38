#include "host/standin/files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

#include <unistd.h>

namespace tavo::standin {
namespace {

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::system_error lastError(std::string_view action, const std::string& path) {
    const int error = errno;
    return {error, std::generic_category(), "cannot " + std::string(action) + " '" + path + "'"};
}

}  // namespace

std::string readFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        throw lastError("read", path);
    }
    std::error_code sizeUnknown;
    const auto size = std::filesystem::file_size(path, sizeUnknown);

    std::size_t length = 0;
    try {
        // One byte to spare lets the first read meet the end of a regular file.
        std::string content(sizeUnknown ? BUFSIZ : size + 1, '\0');
        while ((length += std::fread(&content[length], 1, content.size() - length, file.get())) == content.size()) {
            content.resize(2 * length);
        }
        if (std::ferror(file.get()) != 0) {
            throw lastError("read", path);
        }
        content.resize(length);
        return content;
    } catch (const std::bad_alloc&) {
        // A pipe or a device, such as /dev/zero, may never end, and a file may grow while it is read.
        const std::string extent =
            length == 0 && !sizeUnknown ? std::to_string(size) : "at least " + std::to_string(length);
        throw std::system_error(std::make_error_code(std::errc::not_enough_memory),
                                "cannot read '" + path + "', of " + extent + " bytes, into memory");
    }
}

void writeFile(const std::string& path, std::string_view content) {
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        throw lastError("write", path);
    }
    if (std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
        std::fclose(file.release()) == 0) {
        return;
    }
    const int cause = errno;
    // The path may name a device, which must stay.
    if (std::error_code ignored; std::filesystem::is_regular_file(path, ignored)) {
        std::filesystem::remove(path, ignored);
    }
    errno = cause;
    throw lastError("write", path);
}

bool FileSystemObject::createFile() {
    return File(std::fopen(path_.c_str(), "wx")) != nullptr;
}

void FileSystemObject::removeFile() {
    ::unlink(path_.c_str());
}

std::optional<std::string> FileSystemObject::readFile() const {
    try {
        return standin::readFile(path_);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool FileSystemObject::testAccess(iface::FileAccess access) const {
    return ::access(path_.c_str(), access == iface::FileAccess::Write ? W_OK : F_OK) == 0;
}

}  // namespace tavo::standin
