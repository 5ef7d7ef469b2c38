/*
 * Carries out the system calls for file status, directories, module names, process data, time and
 * formatting. Queries with an error parameter report through it, name lookups and failed
 * formatting give an empty text, and a locale that cannot be created raises std::bad_alloc.
 */
#include "util/system/platform.h"

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tavo::util::platform {

FileType fileType(const std::string& path, std::error_code& error) {
    // The system would take a zero byte for the end of the path, and answer for another file.
    if (path.find('\0') != std::string::npos) {
        return FileType::Absent;
    }
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) {
        return S_ISDIR(status.st_mode) ? FileType::Directory : FileType::File;
    }
    // These three codes mean that nothing can bear this name, which is an answer. Any other, such
    // as EACCES, sets the error besides returning Absent, so callers must test the error first.
    if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG) {
        error.assign(errno, std::system_category());
    }
    return FileType::Absent;
}

std::string currentDirectory(std::error_code& error) {
    return std::filesystem::current_path(error);
}

std::string tempDirectory(std::error_code& error) {
    return std::filesystem::temp_directory_path(error);
}

std::string moduleFileName(const void* address) {
    Dl_info symbol{};
    void* module = nullptr;
    // The link map delivered here belongs to the loader and must not be freed.
    if (::dladdr1(address, &symbol, &module, RTLD_DL_LINKMAP) == 0) {
        return {};
    }
    // The loader has no name for the program itself.
    const std::string name = static_cast<const link_map*>(module)->l_name;
    return name.empty() ? executableFileName() : name;
}

std::string executableFileName() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored);
}

std::int32_t processId() {
    return ::getpid();
}

std::int32_t processorTime() {
    return static_cast<std::int32_t>(std::clock());
}

std::tm localTime(std::time_t seconds) {
    std::tm fields{};
    ::localtime_r(&seconds, &fields);
    return fields;
}

TimeZone timeZone() {
    static const TimeZone zone = [] {
        ::tzset();
        // ::timezone counts seconds west of UTC, so a zone one hour east gives -60 minutes.
        // ::daylight tells whether the zone has summer time rules, not whether summer time is in
        // force.
        return TimeZone{static_cast<int>(::timezone / 60), ::daylight != 0};
    }();
    return zone;
}

std::string formatInClassicLocale(const char* format, std::va_list arguments) {
    const locale_t classic = ::newlocale(LC_ALL_MASK, "C", nullptr);
    if (classic == nullptr) {
        throw std::bad_alloc();
    }
    // This switches the calling thread alone. The previous locale must be back before the new one
    // is freed, since a locale in use may not be freed.
    const locale_t previous = ::uselocale(classic);
    char* text = nullptr;
    const int length = ::vasprintf(&text, format, arguments);
    ::uselocale(previous);
    ::freelocale(classic);
    // After a failure the pointer is undefined and must not be freed, so its owner is set up
    // behind this test.
    if (length < 0) {
        return {};
    }
    const std::unique_ptr<char, decltype(&std::free)> owner(text, &std::free);
    return {text, static_cast<std::size_t>(length)};
}

}  // namespace tavo::util::platform
