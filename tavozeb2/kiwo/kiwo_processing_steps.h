#pragma once

#include <string_view>

#include "rules/engine/tz_validator.h"
#include "tavozeb2/services/data_processing_info.h"
#include "tavozeb2/steps/composites.h"

namespace tavo::kiwo {

/// All that is checked and derived for a wage-tax return, in order. It serves one processing call.
class KiwoProcessingSteps final : public zeb2::IProcessingStep {
public:
    /// `datenart` names the chain in the log. `validator` must outlive the chain.
    KiwoProcessingSteps(const rules::ITZValidator& validator, std::string_view datenart,
                        const zeb2::DataProcessingInfo& info);

    ResultCode process(iface::IProcessingRequest& request, const zeb2::ProcessingContext& context,
                       iface::IResultCollection& results) override {
        return steps_.process(request, context, results);
    }

    int isType(std::string_view name) const override { return steps_.isType(name); }

private:
    zeb2::ProcessingSteps steps_;
};

}  // namespace tavo::kiwo
