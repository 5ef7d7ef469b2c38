#pragma once

#include <string>

#include "host/api/plugin_host.h"
#include "host/api/settings.h"
#include "rules/base/logging/logger.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// The rule runtime's logger, over the host's. A host setting switches the debug and trace output on. What the host's
/// logger or settings throw leaves as `rules::CallerFailure`.
class ZebLoggerAdapter final : public rules::ILogger {
public:
    /// `host` must outlive the adapter.
    explicit ZebLoggerAdapter(iface::PluginHost& host);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;

    bool isDebugEnabled() const override;
    /// Whether the host takes the lines of this level, so that the runtime composes none that the host leaves out.
    bool isInfoEnabled() const override;
    bool isTraceEnabled() const override { return isDebugEnabled(); }
    bool isWarnEnabled() const override;
    bool isErrorEnabled() const override;
    bool isFatalEnabled() const override { return isErrorEnabled(); }

private:
    const iface::ISettings* settings_;
};

}  // namespace tavo::zeb2
