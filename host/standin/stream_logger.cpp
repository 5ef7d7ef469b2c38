#include "host/standin/stream_logger.h"

#include <array>
#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

#include "host/standin/plain_text.h"

namespace tavo::standin {

void StreamLogger::log(iface::LogLevel level, std::string_view text) {
    constexpr std::array<std::string_view, 5> names{"trace", "debug", "info", "warning", "error"};
    if (!isEnabled(level)) {
        return;
    }
    try {
        const std::string_view name = names[static_cast<std::size_t>(level)];
        std::string line;
        line.reserve(name.size() + text.size() + 4);
        line.append(1, '[').append(name).append("] ").append(text);
        line = withoutControlCharacters(std::move(line));
        line.push_back('\n');
        // One write, so that a stream without a buffer of its own (standard error) takes the line in one piece.
        const std::scoped_lock lock(mutex_);
        out_.write(line.data(), static_cast<std::streamsize>(line.size()));
    } catch (...) {
        // A logger must not throw, since it is also called while an exception unwinds the stack. Without the memory
        // for it, or with a stream that throws, the line is lost.
    }
}

}  // namespace tavo::standin
