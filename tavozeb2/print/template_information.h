#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavo::zeb2::PrintUtils {

/// The form in which the host is told a print template's file name and version.
inline std::string joinWithAsterisk(std::string_view a, std::string_view b) {
    return std::string(a).append("*").append(b);
}

/// The last and the first text of a record, joined likewise.
inline std::string joinWithAsterisk(std::span<const std::string, 4> record) {
    return joinWithAsterisk(record.back(), record.front());
}

}  // namespace tavo::zeb2::PrintUtils
