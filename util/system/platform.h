#pragma once

#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <string>
#include <system_error>

#include "util/system/file_system.h"
#include "util/time/clock.h"

/// Every call of the support library into the operating system. Paths are native texts here.
namespace tavo::util::platform {

inline constexpr char pathSeparator = '/';

/// These three set `error` when they fail. That a path names nothing is no failure.
FileType fileType(const std::string& path, std::error_code& error);
std::string currentDirectory(std::error_code& error);
std::string tempDirectory(std::error_code& error);

/// Empty when the name cannot be found.
std::string moduleFileName(const void* address);
std::string executableFileName();

std::int32_t processId();
/// The low half of the processor time that the process has used.
std::int32_t processorTime();

std::tm localTime(std::time_t seconds);
TimeZone timeZone();

/// What vprintf would write in the "C" locale; empty when it would fail.
std::string formatInClassicLocale(const char* format, std::va_list arguments);

}  // namespace tavo::util::platform
