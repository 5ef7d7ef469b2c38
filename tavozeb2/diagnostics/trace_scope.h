#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

/// Brackets an operation in the log with an entry and an exit line, however it is left. Leaving it throws nothing.
class TraceScope {
public:
    /// Throws what composing the entry line throws; the scope is then not entered.
    TraceScope(LogLevel level, std::string_view name) : logger_(getLogger()), level_(level) {
        if (logger_ != nullptr && !logger_->isEnabled(level_)) {
            logger_ = nullptr;
        }
        if (logger_ != nullptr) {
            line_.reserve(detail::usualLineLength);
            line_.append(entryMark).append(name).append("<<");
            logger_->log(level_, line_);
        }
    }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

    /// The exit line is the entry line with its mark turned round, so that writing it allocates nothing: the
    /// operation may be leaving because an allocation failed.
    ~TraceScope() {
        if (logger_ != nullptr) {
            std::ranges::copy(exitMark, line_.begin());
            try {
                logger_->log(level_, line_);
            } catch (...) {
                // The host's logger must not throw. Should it still, the line is lost, not the process.
            }
        }
    }

private:
    static constexpr std::string_view entryMark = "{{ >>";
    static constexpr std::string_view exitMark = "}} >>";
    static_assert(entryMark.size() == exitMark.size());

    /// Null when the host offers no logger or does not take lines of this level.
    iface::IPluginLogger* logger_;
    LogLevel level_;
    std::string line_;
};

}  // namespace tavo::zeb2
