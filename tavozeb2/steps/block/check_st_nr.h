#pragma once

#include <utility>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Requires the tax number to begin with the number of the receiving tax office. A missing tax number, and a receiver
/// of another kind, are left to other steps.
class CheckStNr final : public INutzdatenProcessingStep {
public:
    explicit CheckStNr(ZEBIdentifier steuernummer) : steuernummer_(std::move(steuernummer)) {}

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    ZEBIdentifier steuernummer_;
};

}  // namespace tavo::zeb2
