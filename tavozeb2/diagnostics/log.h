#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>

#include "host/api/plugin_logger.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

using iface::LogLevel;

/// The host's logger, or null when the host offers none. It stays the host's.
iface::IPluginLogger* getLogger();

/// Whether the host wants lines of this level. Worth asking before many lines are composed.
bool isLogEnabled(LogLevel level);

namespace detail {

inline constexpr std::size_t usualLineLength = 120;

inline void appendLogPart(std::string& line, std::string_view text) {
    line += text;
}

inline void appendLogPart(std::string& line, char character) {
    line += character;
}

void appendLogPart(std::string& line, std::integral auto number) {
    line += std::to_string(number);
}

}  // namespace detail

/// Joins texts, characters and integers into one line for `logger`, which may be null. A line of a level that the
/// logger does not want is never composed: a request can make the lines about its values long and many.
void logTo(iface::IPluginLogger* logger, LogLevel level, const auto&... parts) {
    if (logger != nullptr && logger->isEnabled(level)) {
        std::string line;
        line.reserve(detail::usualLineLength);
        (detail::appendLogPart(line, parts), ...);
        logger->log(level, line);
    }
}

void logTrace(const auto&... parts) {
    logTo(getLogger(), LogLevel::Trace, parts...);
}

void logDebug(const auto&... parts) {
    logTo(getLogger(), LogLevel::Debug, parts...);
}

void logInfo(const auto&... parts) {
    logTo(getLogger(), LogLevel::Info, parts...);
}

void logWarning(const auto&... parts) {
    logTo(getLogger(), LogLevel::Warning, parts...);
}

void logError(const auto&... parts) {
    logTo(getLogger(), LogLevel::Error, parts...);
}

}  // namespace tavo::zeb2
