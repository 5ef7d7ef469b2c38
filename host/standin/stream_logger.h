#pragma once

#include <iosfwd>
#include <mutex>
#include <string_view>

#include "host/api/plugin_logger.h"
#include "host/standin/namespaces.h"

namespace tavo::standin {

/// Writes the lines of a given level and above to a stream, each whole, in one line and behind the name of its level.
class StreamLogger final : public iface::IPluginLogger {
public:
    StreamLogger(std::ostream& out, iface::LogLevel lowestLevel) : out_(out), lowestLevel_(lowestLevel) {}

    void log(iface::LogLevel level, std::string_view text) override;
    bool isEnabled(iface::LogLevel level) const override { return level >= lowestLevel_; }

private:
    std::mutex mutex_;
    std::ostream& out_;
    iface::LogLevel lowestLevel_;
};

}  // namespace tavo::standin
