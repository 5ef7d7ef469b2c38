#pragma once

#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Writes the receiver of the first block into the transfer header, a tax office as the code of its Land.
class AnreichernEmpfaenger final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

/// Turns `empfaenger` into a Land and writes that into the transfer header. For a tax office of an unknown Land it
/// clears `empfaenger` instead, and answers `TAVO_GLOBAL_BUFANR_UNBEKANNT`.
ResultCode setEmpfaengerAlsLand(iface::IProcessingRequest& request, Empfaenger& empfaenger,
                                const iface::IDefdaten& defdaten);

}  // namespace tavo::zeb2
