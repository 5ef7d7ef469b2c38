#pragma once

#include "util/system/file_path.h"

namespace tavo::util {

/// What a path names. Whatever exists and is no directory counts as a file.
enum class FileType { Absent = 0, File = 2, Directory = 3 };

/// Absent also for a path that cannot name anything. Throws TavoException when the system cannot tell.
FileType fileType(const FilePath& path);
bool exists(const FilePath& path);

/// Throws TavoException.
FilePath currentDirectory();
/// Ends with a separator. Throws TavoException.
FilePath tempDirectory();

/// The file of the loaded module that contains the address (null: this library), or the empty path.
FilePath moduleFileName(const void* address = nullptr);
FilePath moduleDirectory(const void* address = nullptr);
/// The file of the running program, or the empty path.
FilePath executableFileName();

}  // namespace tavo::util
