#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace tavo::util {

/// A directory that a path can be made from.
enum class DirectoryId { Temporary = 0, Current = 1 };

/// How a path begins.
enum class RootKind {
    Prefixed = 0,  ///< `\\?` or `\\.`
    Unc = 1,       ///< `\\server\share`
    Drive = 2,     ///< `C:\`
    None = 3,      ///< Anything else, a single leading backslash included.
};

struct FilePathParts;

/// A file-system path as a UTF-8 text with backslashes: every "/" that it is given becomes one. Nothing else is
/// normalised. Use toNative() wherever the path meets the file system or leaves the library.
class FilePath {
public:
    static constexpr char separator = '\\';

    FilePath() = default;
    explicit FilePath(std::string_view text) { assign(text); }
    /// Null gives the empty path.
    explicit FilePath(const char* text) { *this = text; }
    /// Empty for an id that names no directory. Throws as currentDirectory() and tempDirectory() do.
    explicit FilePath(DirectoryId directory);

    FilePath& assign(std::string_view text);
    FilePath& operator=(std::string_view text);
    FilePath& operator=(const char* text);

    const std::string& str() const { return text_; }
    const std::string& toString() const { return text_; }
    const char* c_str() const { return text_.c_str(); }
    /// The text as this platform's file functions take it.
    std::string toNative() const;

    /// Byte for byte; a text is compared as it is given. A null C text is the empty path here too, as in the
    /// operations below.
    bool operator==(const FilePath& other) const = default;
    bool operator==(std::string_view text) const { return text_ == text; }
    bool operator==(const char* text) const { return *this == orEmpty(text); }

    /// Append without a separator.
    FilePath& operator+=(std::string_view text);
    FilePath& operator+=(const char* text) { return *this += orEmpty(text); }
    FilePath& operator+=(const FilePath& path) { return *this += path.text_; }
    FilePath& operator+=(char character) { return *this += std::string_view(&character, 1); }
    FilePath operator+(std::string_view text) const { return FilePath(*this) += text; }
    FilePath operator+(const char* text) const { return FilePath(*this) += text; }
    FilePath operator+(const FilePath& path) const { return FilePath(*this) += path; }
    FilePath operator+(char character) const { return FilePath(*this) += character; }

    /// Append with a separator, unless a side is empty or brings its own.
    FilePath& operator/=(const FilePath& path);
    FilePath& operator/=(std::string_view text) { return *this /= FilePath(text); }
    FilePath& operator/=(const char* text) { return *this /= FilePath(text); }
    FilePath operator/(const FilePath& path) const { return FilePath(*this) /= path; }
    FilePath operator/(std::string_view text) const { return FilePath(*this) /= text; }
    FilePath operator/(const char* text) const { return FilePath(*this) /= text; }

    /// A root stays whole as the directory, and a trailing separator reads as the name ".".
    FilePathParts split() const;
    FilePath stem() const;
    FilePath extension() const;
    FilePath fileName() const;

    /// Cuts off the last name and its separator, but nothing of the root.
    FilePath& removeFileName();
    FilePath parentPath() const { return FilePath(*this).removeFileName(); }
    /// The new extension may come with or without its dot; an empty one removes the old.
    FilePath& replaceExtension(std::string_view extension);
    FilePath& removeTrailingSeparator();
    FilePath& normalizeSeparators();

    RootKind rootKind() const;
    bool isAbsolute() const { return rootKind() != RootKind::None; }

    /// The full path without "." and "..", resolved by its text alone; the current directory for the empty path.
    /// Throws TavoException.
    FilePath canonical() const;
    /// canonical() in UTF-16, behind `\\?\` unless it begins with two separators. Throws TavoException.
    std::u16string toWide() const;

private:
    static std::string_view orEmpty(const char* text) { return text != nullptr ? text : ""; }

    std::string text_;
};

/// What FilePath::split() makes of a path.
struct FilePathParts {
    FilePath directory;
    FilePath stem;
    FilePath extension;  ///< With its dot.
};

/// The position of the dot that begins the extension, or npos.
std::size_t extensionPosition(std::string_view path);

/// A zero-terminated UTF-16 path in the encoding of the file functions, UTF-8; empty for null. Throws TavoException.
std::string toMultiByte(const char16_t* text);

/// The name followed by ".dll".
std::string libraryFileName(std::string_view name);

std::ostream& writeFilePath(std::ostream& out, const FilePath& path);

inline std::ostream& operator<<(std::ostream& out, const FilePath& path) {
    return writeFilePath(out, path);
}

}  // namespace tavo::util
