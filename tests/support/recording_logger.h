#pragma once

#include <string>
#include <vector>

#include "rules/base/logging/logger.h"

namespace varnekrules_54_0::test {

/// Keeps every line as "level: text", whether or not its levels are enabled.
struct RecordingLogger : ILogger {
    void debug(const std::string& text) override { lines.push_back("debug: " + text); }
    void info(const std::string& text) override { lines.push_back("info: " + text); }
    void trace(const std::string& text) override { lines.push_back("trace: " + text); }
    void warn(const std::string& text) override { lines.push_back("warn: " + text); }
    void error(const std::string& text) override { lines.push_back("error: " + text); }
    void fatal(const std::string& text) override { lines.push_back("fatal: " + text); }

    bool isDebugEnabled() const override { return enabled; }
    bool isInfoEnabled() const override { return enabled; }
    bool isTraceEnabled() const override { return enabled; }
    bool isWarnEnabled() const override { return enabled; }
    bool isErrorEnabled() const override { return enabled; }
    bool isFatalEnabled() const override { return enabled; }

    bool enabled = true;
    std::vector<std::string> lines;
};

}  // namespace varnekrules_54_0::test
