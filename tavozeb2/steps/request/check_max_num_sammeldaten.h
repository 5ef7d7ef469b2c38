#pragma once

#include <cstddef>

#include "tavozeb2/services/data_processing_info.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Refuses a request with more blocks than the plug-in's properties allow.
class CheckMaxNumSammeldaten final : public IProcessingStep {
public:
    /// Unless `blockCode` is `TAVO_OK` or only one block is allowed, the first surplus block gets it as a finding, and
    /// the chain goes on.
    CheckMaxNumSammeldaten(const DataProcessingInfo& info, ResultCode blockCode)
        : maxBlocks_(info.getAllowMultipleData()), blockCode_(blockCode) {}

    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    std::size_t maxBlocks_;
    ResultCode blockCode_;
};

}  // namespace tavo::zeb2
