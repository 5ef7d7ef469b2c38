#pragma once

#include <sstream>
#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "host/standin/definitions.h"
#include "host/standin/files.h"
#include "host/standin/host.h"
#include "host/standin/print/print_engine.h"
#include "host/standin/request.h"
#include "host/standin/results.h"
#include "host/standin/settings.h"
#include "host/standin/stream_logger.h"
#include "tests/host/workspace.h"

namespace tavo::standin::test {

inline std::string example(const std::string& name) {
    return readFile("examples/" + name + ".xml");
}

/// `text` with its first `from`, which must be there, replaced.
inline std::string replaced(std::string text, std::string_view from, std::string_view to) {
    return text.replace(text.find(from), from.size(), to);
}

/// Whether the size of this process and its heap are the plug-in's: the sanitizers keep shadow memory and a heap of
/// their own.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool memoryIsMeasurable = false;
#else
inline constexpr bool memoryIsMeasurable = true;
#endif

/// The built library, loaded by the stand-in host.
class PluginTest : public testing::Test {
protected:
    /// The log keeps warnings and errors, or what `logLevel` names and above.
    explicit PluginTest(iface::LogLevel logLevel = iface::LogLevel::Warning) : logger{log, logLevel} {}

    Workspace workspace;
    Settings settings;
    std::ostringstream log;
    StreamLogger logger;
    Definitions definitions;
    Host host{KIWO_PLUGIN, {.settings = &settings, .logger = &logger}};
};

}  // namespace tavo::standin::test
