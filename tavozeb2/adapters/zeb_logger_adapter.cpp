/*
 * Hands the rule runtime's lines to the host's log under one fixed prefix, and answers its
 * questions about levels, making the log and settings calls through `callHostForRuntime`. The
 * writing methods do not check a level themselves.
 */
#include "tavozeb2/adapters/zeb_logger_adapter.h"

#include <string_view>

#include "tavozeb2/adapters/host_calls.h"
#include "tavozeb2/adapters/host_settings.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view prefix = "ZEB  ";

}  // namespace

ZebLoggerAdapter::ZebLoggerAdapter(iface::PluginHost& host) : settings_(getSettings(host)) {}

void ZebLoggerAdapter::debug(const std::string& text) {
    callHostForRuntime([&] { logDebug(prefix, text); });
}

// Goes out at debug level, which is why `isInfoEnabled` asks about `LogLevel::Debug`; the two must
// change together.
void ZebLoggerAdapter::info(const std::string& text) {
    callHostForRuntime([&] { logDebug(prefix, text); });
}

void ZebLoggerAdapter::trace(const std::string& text) {
    callHostForRuntime([&] { logTrace(prefix, text); });
}

void ZebLoggerAdapter::warn(const std::string& text) {
    callHostForRuntime([&] { logWarning(prefix, text); });
}

void ZebLoggerAdapter::error(const std::string& text) {
    callHostForRuntime([&] { logError(prefix, text); });
}

void ZebLoggerAdapter::fatal(const std::string& text) {
    callHostForRuntime([&] { logError(prefix, text); });
}

bool ZebLoggerAdapter::isInfoEnabled() const {
    return callHostForRuntime([] { return isLogEnabled(LogLevel::Debug); });
}

bool ZebLoggerAdapter::isWarnEnabled() const {
    return callHostForRuntime([] { return isLogEnabled(LogLevel::Warning); });
}

bool ZebLoggerAdapter::isErrorEnabled() const {
    return callHostForRuntime([] { return isLogEnabled(LogLevel::Error); });
}

// Follows the host setting alone, not the log's level. Without settings, or without a value for
// the key, the answer is false; the null test must come first, because the lambda dereferences
// `settings_`.
bool ZebLoggerAdapter::isDebugEnabled() const {
    return settings_ != nullptr &&
           callHostForRuntime([this] { return settings_->getBool(iface::ruleDebugKey); }).value_or(false);
}

}  // namespace tavo::zeb2
