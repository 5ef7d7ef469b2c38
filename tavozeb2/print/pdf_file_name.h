#pragma once

#include <string>
#include <string_view>

namespace tavo::zeb2::PrintUtils {

/// The name of one block's PDF.
///
/// In memory it is the ticket, or "Uebertragungsprotokoll" without one. Otherwise it is the text of a `util::FilePath`,
/// which wants `toNative` before it leaves the library: the base name, into which with several blocks the ticket goes,
/// in place of every "%t" or else behind the stem. It is empty when the ticket could lead out of the directory.
std::string buildPdfFileName(std::string_view baseName, std::string_view ticket, bool inMemory, bool severalBlocks);

/// A text in the code page of the file functions. That is UTF-8 here, so only what is not UTF-8 changes: it becomes
/// "_".
std::string convertUtf8ToAnsi(std::string_view text);

bool isPureAscii(std::string_view text);

}  // namespace tavo::zeb2::PrintUtils
