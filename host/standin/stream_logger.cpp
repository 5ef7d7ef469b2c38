#include "host/standin/stream_logger.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "host/standin/plain_text.h"

namespace tavo::standin {

void StreamLogger::log(iface::LogLevel level, std::string_view text) {
    constexpr std::array<std::string_view, 5> names{"trace", "debug", "info", "warning", "error"};
    if (!isEnabled(level)) {
        return;
    }
    try {
        const std::string line = withoutControlCharacters(std::string(text));
        const std::scoped_lock lock(mutex_);
        out_ << '[' << names[static_cast<std::size_t>(level)] << "] " << line << '\n';
    } catch (...) {
        // A logger must not throw, since it is also called while an exception unwinds the stack. Without the memory
        // for it, or with a stream that throws, the line is lost.
    }
}

}  // namespace tavo::standin
