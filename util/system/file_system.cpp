/*
 * Answers questions about paths, directories and loaded modules by calling the platform layer and
 * wrapping its native texts in FilePath. The file type and directory queries pass a fresh
 * error_code down and test it before they return; a set code becomes a TavoException with a German
 * message. Module and program lookups report failure by an empty path instead.
 */
#include "util/system/file_system.h"

#include "util/system/platform.h"
#include "util/tavo_exception.h"

namespace tavo::util {
namespace {

/// Lies in whichever module this library is linked into.
constexpr char ownAddress = 0;

[[noreturn]] void fail(ResultCode code, const std::string& message, std::error_code error) {
    throw exception::TavoException(code, message + ", Systemfehlercode " + std::to_string(error.value()));
}

}  // namespace

FileType fileType(const FilePath& path) {
    std::error_code error;
    const FileType type = platform::fileType(path.toNative(), error);
    if (error) {
        fail(TAVO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
             "Die Dateiattribute von " + path.str() + " konnten nicht gelesen werden", error);
    }
    return type;
}

bool exists(const FilePath& path) {
    // A path that cannot be examined, for instance behind a directory without search permission,
    // raises the exception of fileType() instead of answering false.
    return fileType(path) != FileType::Absent;
}

FilePath currentDirectory() {
    std::error_code error;
    FilePath directory(platform::currentDirectory(error));
    if (error) {
        fail(TAVO_GLOBAL_DATEI_NICHT_GEFUNDEN, "Konnte das aktuelle Arbeitsverzeichnis nicht ermitteln", error);
    }
    return directory;
}

FilePath tempDirectory() {
    std::error_code error;
    FilePath directory(platform::tempDirectory(error));
    if (error) {
        fail(TAVO_GLOBAL_DATEI_NICHT_GEFUNDEN, "Konnte das Anwenderverzeichnis fuer temporaere Dateien nicht ermitteln",
             error);
    }
    // Taking a trailing separator off first keeps the result from ending in two.
    return directory.removeTrailingSeparator() + FilePath::separator;
}

FilePath moduleFileName(const void* address) {
    return FilePath(platform::moduleFileName(address != nullptr ? address : &ownAddress));
}

FilePath moduleDirectory(const void* address) {
    return moduleFileName(address).parentPath();
}

FilePath executableFileName() {
    return FilePath(platform::executableFileName());
}

}  // namespace tavo::util
