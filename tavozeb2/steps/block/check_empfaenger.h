#pragma once

#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/services/data_processing_info.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Requires the receiver of a block to be of the kind that the data type is addressed to, and to exist.
///
/// The kinds of `DataProcessingInfo::getValidReceiver` are 'F' a tax office, 'L' a Land, 'C' the pseudo-Land "CS",
/// 'O' the pseudo-Land "OP", and 'X' anything.
class CheckEmpfaenger final : public INutzdatenProcessingStep {
public:
    explicit CheckEmpfaenger(const DataProcessingInfo& info) : validReceiver_(info.getValidReceiver()) {}

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

    ResultCode checkEmpfaenger(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) const;

private:
    char validReceiver_;
};

}  // namespace tavo::zeb2
