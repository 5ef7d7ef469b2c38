#include "tavozeb2/adapters/zeb_logger_adapter.h"

#include <string_view>

#include "host/api/factories.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view prefix = "ZEB  ";

// Two adapters are made for every block, so the factory is looked up only once.
const iface::ISettings* settingsOf(iface::PluginHost& host) {
    static const auto factory = iface::getFactory<iface::FactoryId::Settings>();
    return factory != nullptr ? factory(host) : nullptr;
}

}  // namespace

ZebLoggerAdapter::ZebLoggerAdapter(iface::PluginHost& host) : settings_(settingsOf(host)) {}

void ZebLoggerAdapter::debug(const std::string& text) {
    logDebug(prefix, text);
}

void ZebLoggerAdapter::info(const std::string& text) {
    logDebug(prefix, text);
}

void ZebLoggerAdapter::trace(const std::string& text) {
    logTrace(prefix, text);
}

void ZebLoggerAdapter::warn(const std::string& text) {
    logWarning(prefix, text);
}

void ZebLoggerAdapter::error(const std::string& text) {
    logError(prefix, text);
}

void ZebLoggerAdapter::fatal(const std::string& text) {
    logError(prefix, text);
}

bool ZebLoggerAdapter::isDebugEnabled() const {
    return settings_ != nullptr && settings_->getBool(iface::ruleDebugKey).value_or(false);
}

}  // namespace tavo::zeb2
