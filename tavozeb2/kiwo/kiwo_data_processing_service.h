#pragma once

#include <memory>
#include <utility>

#include "rules/engine/tz_validator.h"
#include "tavozeb2/print/page_description.h"
#include "tavozeb2/services/varnek_data_processing_service.h"
#include "util/result_codes.h"

namespace tavo::kiwo {

/// Reads, processes and prints wage-tax returns.
class KiwoDataProcessingService final : public zeb2::VarnekDataProcessingService {
public:
    /// `validator` and the bytes of the template must outlive the service.
    KiwoDataProcessingService(const rules::ITZValidator& validator,
                              zeb2::PrintUtils::CompressedTemplate builtInTemplate, iface::TextPairs properties,
                              std::unique_ptr<iface::PluginHost> host)
        : VarnekDataProcessingService(std::move(properties), std::move(host)),
          validator_(validator),
          builtInTemplate_(builtInTemplate) {}

    iface::ResultCode read(iface::IProcessingRequest& request) override;
    iface::ResultCode process(iface::IProcessingRequest& request, const iface::IDefdaten& defdaten,
                              iface::IResultCollection& results) override;
    iface::ResultCode print(iface::IProcessingRequest& request, const iface::IDefdaten& defdaten,
                            iface::IPrintEngine& engine) override;

    iface::ResultCode unsupportedOperation1() override { return TAVO_GLOBAL_FUNKTION_NICHT_ERLAUBT; }
    iface::ResultCode unsupportedOperation2() override { return TAVO_GLOBAL_FUNKTION_NICHT_ERLAUBT; }

private:
    const rules::ITZValidator& validator_;
    zeb2::PrintUtils::CompressedTemplate builtInTemplate_;
};

}  // namespace tavo::kiwo
