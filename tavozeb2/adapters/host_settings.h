#pragma once

#include "host/api/factories.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// The host's settings, or null when it offers none. They stay the host's.
inline const iface::ISettings* getSettings(iface::PluginHost& host) {
    const auto factory = iface::getFactory<iface::FactoryId::Settings>();
    return factory != nullptr ? factory(host) : nullptr;
}

}  // namespace tavo::zeb2
