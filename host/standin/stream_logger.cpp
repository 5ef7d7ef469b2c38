#include "host/standin/stream_logger.h"

#include <array>
#include <cstddef>
#include <ostream>

namespace tavo::standin {

void StreamLogger::log(iface::LogLevel level, std::string_view text) {
    constexpr std::array<std::string_view, 5> names{"trace", "debug", "info", "warning", "error"};
    if (isEnabled(level)) {
        const std::scoped_lock lock(mutex_);
        out_ << '[' << names[static_cast<std::size_t>(level)] << "] " << text << '\n';
    }
}

}  // namespace tavo::standin
