#pragma once

#include "host/api/text_pairs.h"
#include "tavozeb2/namespaces.h"

namespace tavo::kiwo {

/// What this plug-in handles and permits.
const iface::TextPairs& pluginProperties();

/// `properties` behind the build's own "isBetaVersion", which they cannot override.
iface::TextPairs buildPluginProperties(const iface::TextPairs& properties);

}  // namespace tavo::kiwo
