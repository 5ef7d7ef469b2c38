#pragma once

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Requires the tickets to be unique and, when there are several, fit to be part of a file name.
class CheckNutzdatenTickets final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

}  // namespace tavo::zeb2
