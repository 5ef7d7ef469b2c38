#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tavozeb2/services/base_plugin_service.h"

namespace tavo::zeb2 {

/// Answers the plug-in's properties by key.
class ProcessingInfoService final : public BasePluginService<iface::IProcessingInfoService> {
public:
    using BasePluginService::BasePluginService;

    std::optional<std::string> getValue(std::string_view key) const override;
    void setValue(std::string_view key, std::string_view value) override;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// Gives the service every pair, in order.
void fillProcessingInfo(iface::IProcessingInfoService& service, const iface::TextPairs& properties);

}  // namespace tavo::zeb2
