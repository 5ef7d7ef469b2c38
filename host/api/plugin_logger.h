#pragma once

#include <string_view>

namespace tavo::plugin2::iface {

enum class LogLevel {
    Trace = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

/// The host's log. It stays the host's, lives as long as the plug-in is loaded and may be called from any thread.
class IPluginLogger {
public:
    virtual ~IPluginLogger() = default;

    /// Takes one line, also of a level that is not enabled. Must not throw: it is also called while an exception
    /// unwinds the stack.
    virtual void log(LogLevel level, std::string_view text) = 0;

    /// The plug-in asks before it composes a line, and leaves the line out when the answer is false.
    virtual bool isEnabled(LogLevel level) const = 0;
};

}  // namespace tavo::plugin2::iface
