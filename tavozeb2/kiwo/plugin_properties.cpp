/*
 * Lists what the plug-in tells about itself as pairs of text, with the build's own beta flag put
 * in front.
 */
#include "tavozeb2/kiwo/plugin_properties.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace tavo::kiwo {

const iface::TextPairs& pluginProperties() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const iface::TextPairs properties = buildPluginProperties({
        {"verfahren", "VarnekAnmeldung"},
        {"datenArt", "Kiwo"},
        {"allowNonAuthenticatedTransmission", "false"},
        {"allowAuthenticatedTransmission", "true"},
        {"allowPrinting", "true"},
        {"allowMultipleData", "4294967295"},  // No limit: -1 as an unsigned 32-bit number.
    });
    return properties;
}

iface::TextPairs buildPluginProperties(const iface::TextPairs& properties) {
    static constexpr std::string_view betaKey = "isBetaVersion";
    iface::TextPairs result;
    result.emplace_back(betaKey, "false");
    // Drops a caller's "isBetaVersion" and keeps the other pairs in their order: {"isBetaVersion",
    // "true"} as the only input still yields the single pair with "false".
    std::ranges::copy_if(properties, std::back_inserter(result),
                         [](const auto& pair) { return pair.first != betaKey; });
    return result;
}

}  // namespace tavo::kiwo
