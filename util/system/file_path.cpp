/*
 * Keeps a path as text with backslashes and does nearly all its work on that text, without asking
 * whether the path exists. Small helpers find the end of the root and the last name boundary;
 * splitting, shortening and resolving rest on them. The system is asked for a directory when a
 * path is made from a DirectoryId, or when an empty or rootless path is made canonical. The UTF-16
 * form is built from the canonical one.
 */
#include "util/system/file_path.h"

#include <algorithm>
#include <cerrno>
#include <ostream>
#include <vector>

#include <boost/locale/encoding_utf.hpp>

#include "util/system/file_system.h"
#include "util/system/platform.h"
#include "util/tavo_exception.h"
#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::util {
namespace {

using exception::TavoException;

constexpr std::size_t npos = std::string_view::npos;
constexpr char separator = FilePath::separator;
constexpr std::string_view uncPrefix = R"(\\)";
constexpr std::string_view longPathPrefix = R"(\\?\)";
// Compared with the length of the UTF-8 text in bytes, not in UTF-16 units.
constexpr std::size_t longestPath = 32'767;

/// The position of the ":" or separator before the last name, or npos.
std::size_t lastNameBoundary(std::string_view path) {
    // The colon counts as a boundary so that "C:a" has the name "a".
    return path.find_last_of(":\\");
}

std::size_t nameStart(std::string_view path) {
    const std::size_t boundary = lastNameBoundary(path);
    return boundary == npos ? 0 : boundary + 1;
}

bool hasDriveRoot(std::string_view path) {
    return path.size() >= 3 && path[1] == ':' && path[2] == separator;
}

/// The position of the root's last character, or npos.
std::size_t rootEnd(std::string_view path) {
    // For `\\server\share\x` this is 14, the separator after the share; without `\x` it is the
    // last character of the share. `\\server` alone has no root. In `\\?\C:\x` the "?" and "C:"
    // take the places of server and share, so the root is `\\?\C:\`.
    if (path.size() > 4 && path.starts_with(uncPrefix)) {
        const std::size_t serverEnd = path.find(separator, uncPrefix.size());
        return serverEnd == npos ? npos : std::min(path.find(separator, serverEnd + 1), path.size() - 1);
    }
    if (hasDriveRoot(path)) {
        return 2;
    }
    return path.starts_with(separator) ? 0 : npos;
}

std::string_view directoryOf(std::string_view path) {
    const std::size_t boundary = lastNameBoundary(path);
    if (boundary == npos) {
        return {};
    }
    const std::size_t colon = path.find(':');
    // A separator that belongs to the root stays with the directory: "C:\a" gives "C:\" and "C:a"
    // gives "C:", but "C:\a\b" gives "C:\a" without its last separator.
    const std::size_t driveEnd = colon == npos ? 0 : colon + (path.substr(colon + 1).starts_with(separator) ? 1 : 0);
    return path.substr(0, driveEnd < boundary ? boundary : boundary + 1);
}

/// A full path without its empty, "." and ".." names. A trailing separator stays.
FilePath resolveDots(std::string_view path) {
    // Without a root, npos is cut down to the last character, so the whole path counts as root and
    // comes back unchanged.
    const std::size_t rootSize = std::min(rootEnd(path), path.size() - 1) + 1;
    std::vector<std::string> names;
    for (std::string& name : utf8str::split(path.substr(rootSize), "\\")) {
        if (name == "..") {
            // A ".." with nothing left to remove is dropped, so the result can't climb above the
            // root: "C:\a\..\..\b" becomes "C:\b".
            names.resize(names.empty() ? 0 : names.size() - 1);
        } else if (!name.empty() && name != ".") {
            names.push_back(std::move(name));
        }
    }
    FilePath resolved(path.substr(0, rootSize));
    for (const std::string& name : names) {
        resolved /= name;
    }
    // With no names left the root stands alone, and another separator would double the one it ends
    // in.
    return path.ends_with(separator) && !names.empty() ? resolved + separator : resolved;
}

}  // namespace

FilePath::FilePath(DirectoryId directory) {
    if (directory == DirectoryId::Temporary) {
        *this = tempDirectory();
    } else if (directory == DirectoryId::Current) {
        *this = currentDirectory();
    }
}

FilePath& FilePath::assign(std::string_view text) {
    text_ = text;
    return normalizeSeparators();
}

FilePath& FilePath::operator=(std::string_view text) {
    assign(text);
    return *this;
}

FilePath& FilePath::operator=(const char* text) {
    assign(orEmpty(text));
    return *this;
}

std::string FilePath::toNative() const {
    std::string native = text_;
    std::ranges::replace(native, separator, platform::pathSeparator);
    return native;
}

FilePath& FilePath::operator+=(std::string_view text) {
    text_ += text;
    return normalizeSeparators();
}

// Both sides already have backslashes, so nothing is normalised again. If both bring a separator,
// both stay.
FilePath& FilePath::operator/=(const FilePath& path) {
    const bool needsSeparator =
        !text_.empty() && !path.text_.empty() && !text_.ends_with(separator) && !path.text_.starts_with(separator);
    text_ += needsSeparator ? separator + path.text_ : path.text_;
    return *this;
}

FilePathParts FilePath::split() const {
    const std::string_view path = text_;
    const std::size_t name = nameStart(path);
    // Without an extension the position is npos; limiting it to the size gives an empty extension
    // and leaves the whole name as the stem. "C:\dir\a.tar.gz" splits into "C:\dir", "a.tar" and
    // ".gz".
    const std::size_t dot = std::min(extensionPosition(path), path.size());
    FilePathParts parts{FilePath(directoryOf(path)), FilePath(path.substr(name, dot - name)),
                        FilePath(path.substr(dot))};
    if (path.ends_with(separator) && !parts.directory.text_.ends_with(separator)) {
        parts.stem = ".";
    }
    return parts;
}

FilePath FilePath::stem() const {
    return split().stem;
}

FilePath FilePath::extension() const {
    return split().extension;
}

FilePath FilePath::fileName() const {
    const FilePathParts parts = split();
    return parts.stem + parts.extension;
}

FilePath& FilePath::removeFileName() {
    if (text_.ends_with(separator)) {
        // The dot stands in for the missing name, so that "a\b\" loses just its separator and
        // becomes "a\b".
        text_ += '.';
    }
    const std::size_t boundary = lastNameBoundary(text_);
    const std::size_t root = rootEnd(text_);
    if (boundary == npos) {
        text_.clear();
    } else {
        // If the last boundary lies within the root, the cut moves to the root's end.
        // `\\server\share` therefore stays whole, although its last separator comes before the
        // share.
        text_.resize(root != npos && root >= boundary ? root + 1 : boundary);
    }
    return *this;
}

FilePath& FilePath::replaceExtension(std::string_view extension) {
    const std::string newExtension = extension.empty() ? "" : withPrefix(extension, ".");
    // Without an old extension the position is npos, substr() returns the whole text, and the new
    // extension is simply appended.
    return assign(text_.substr(0, extensionPosition(text_)) + newExtension);
}

// Takes off a single separator, even that of a root: "C:\" becomes "C:".
FilePath& FilePath::removeTrailingSeparator() {
    if (text_.ends_with(separator)) {
        text_.pop_back();
    }
    return *this;
}

FilePath& FilePath::normalizeSeparators() {
    std::ranges::replace(text_, '/', separator);
    return *this;
}

RootKind FilePath::rootKind() const {
    if (text_.size() >= 3 && text_.starts_with(uncPrefix)) {
        return text_[2] == '?' || text_[2] == '.' ? RootKind::Prefixed : RootKind::Unc;
    }
    return hasDriveRoot(text_) && isAsciiLetter(text_.front()) ? RootKind::Drive : RootKind::None;
}

FilePath FilePath::canonical() const {
    if (text_.empty()) {
        return currentDirectory();
    }
    std::error_code error;
    // A single leading backslash is not absolute by rootKind(), yet it must not be joined to the
    // current directory, so it is tested separately.
    const bool hasRoot = isAbsolute() || text_.starts_with(separator);
    const FilePath full = hasRoot ? *this : FilePath(platform::currentDirectory(error)) / *this;
    // `error` can be set only by the lookup of the current directory; for a rooted path it stays
    // clear and the length alone decides.
    if (error || full.text_.size() > longestPath) {
        throw TavoException(TAVO_GLOBAL_DATEIZUGRIFF_VERWEIGERT,
                            "Der Dateipfad von \"" + text_ + "\" konnte nicht kanonisiert werden");
    }
    return resolveDots(full.text_);
}

std::u16string FilePath::toWide() const {
    const FilePath full = canonical();
    // Here "C:\a" becomes `\\?\C:\a`, while a path that begins with two separators, prefixed or
    // UNC, is passed on as it is.
    const std::string prefix(full.text_.starts_with(uncPrefix) ? "" : longPathPrefix);
    try {
        return boost::locale::conv::utf_to_utf<char16_t>(prefix + full.text_, boost::locale::conv::stop);
    } catch (const boost::locale::conv::conversion_error&) {
        throw TavoException("Fehler bei der Pfadkonvertierung von " + text_ + " nach UTF-16, Systemfehlercode " +
                            std::to_string(EILSEQ));
    }
}

std::size_t extensionPosition(std::string_view path) {
    const std::size_t start = nameStart(path);
    const std::string_view name = path.substr(start);
    // Just the last name is searched, so the dot in "a.b\c" does not count. "." and ".." have no
    // extension, but in a name such as ".x" the leading dot begins one and the stem is empty.
    const std::size_t dot = name == "." || name == ".." ? npos : name.rfind('.');
    return dot == npos ? npos : start + dot;
}

std::string toMultiByte(const char16_t* text) {
    try {
        // With `stop`, malformed UTF-16 such as an unpaired surrogate raises the error caught
        // below instead of being skipped.
        return boost::locale::conv::utf_to_utf<char>(text != nullptr ? text : u"", boost::locale::conv::stop);
    } catch (const boost::locale::conv::conversion_error&) {
        throw TavoException(TAVO_GLOBAL_DATEI_NICHT_GEFUNDEN,
                            "Unicode-Pfad enthaelt Zeichen, die in der FileAPI-Codepage nicht vorhanden sind");
    }
}

std::string libraryFileName(std::string_view name) {
    return std::string(name) + ".dll";
}

std::ostream& writeFilePath(std::ostream& out, const FilePath& path) {
    // Writes the stored form with backslashes, not that of toNative().
    return out << path.str();
}

}  // namespace tavo::util
