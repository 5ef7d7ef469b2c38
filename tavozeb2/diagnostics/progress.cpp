#include "tavozeb2/diagnostics/progress.h"

#include "host/api/factories.h"

namespace tavo::zeb2 {

std::unique_ptr<iface::IProgressCallback> createProgressCallback(iface::PluginHost& host) {
    const auto factory = iface::getFactory<iface::FactoryId::ProgressCallback>();
    return factory != nullptr ? factory(host) : nullptr;
}

}  // namespace tavo::zeb2
