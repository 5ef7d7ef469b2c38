#include "tavozeb2/diagnostics/log.h"

#include "host/api/factories.h"

namespace tavo::zeb2 {

iface::IPluginLogger* getLogger() {
    static const auto factory = iface::getFactory<iface::FactoryId::Logger>();
    return factory != nullptr ? factory() : nullptr;
}

bool isLogEnabled(LogLevel level) {
    const iface::IPluginLogger* logger = getLogger();
    return logger != nullptr && logger->isEnabled(level);
}

}  // namespace tavo::zeb2
