/*
 * Moves the given text pairs into a `DataProcessingInfo` and passes the plugin host on to
 * `BasePluginService`, so that derived services share one place for their properties.
 */
#pragma once

#include <memory>
#include <utility>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/services/base_plugin_service.h"
#include "tavozeb2/services/data_processing_info.h"

namespace tavo::zeb2 {

/// What the data processing services of all declaration types share: their properties.
class VarnekDataProcessingService : public BasePluginService<iface::IVarnekDataProcessingService> {
public:
    VarnekDataProcessingService(iface::TextPairs properties, std::unique_ptr<iface::PluginHost> host)
        : BasePluginService(std::move(host)), info_(std::move(properties)) {
        logDebug("VarnekDataProcessingService instanziiert");
    }

    const DataProcessingInfo& getDataProcessingInfo() const { return info_; }
    // Gives the member itself, not a copy: what is changed through it shows up in the const
    // overload as well.
    DataProcessingInfo& getDataProcessingInfo() { return info_; }

private:
    DataProcessingInfo info_;
};

}  // namespace tavo::zeb2
