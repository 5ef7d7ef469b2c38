#pragma once

#include <string_view>

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

/// Brackets an operation in the log with an entry and an exit line, however it is left.
class TraceScope {
public:
    /// `name` must outlive the scope.
    TraceScope(LogLevel level, std::string_view name) : logger_(getLogger()), level_(level), name_(name) {
        logTo(logger_, level_, "{{ >>", name_, "<<");
    }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

    ~TraceScope() { logTo(logger_, level_, "}} >>", name_, "<<"); }

private:
    iface::IPluginLogger* logger_;
    LogLevel level_;
    std::string_view name_;
};

}  // namespace tavo::zeb2
