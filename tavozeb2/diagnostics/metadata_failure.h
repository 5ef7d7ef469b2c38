#pragma once

#include <exception>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

/// Logs that the metadata have failed a block step at the value with this path.
inline void logMetadataFailure(std::string_view path, const std::exception& error) {
    logError("Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"", path, "\" : ", error.what());
}

}  // namespace tavo::zeb2
