#pragma once

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Refuses a block whose header has a Zusatz/Info text that begins with "#!".
class CheckNdhZusatzInfo final : public INutzdatenProcessingStep {
public:
    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

}  // namespace tavo::zeb2
