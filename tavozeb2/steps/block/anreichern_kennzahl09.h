#pragma once

#include <utility>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Takes Kz09 apart. It is the manufacturer id, alone or as "id*name*designation*dialling prefix*number*Mandant": the
/// id must be the transfer header's, and the rest fills those fields of the Berater and the Mandant that the block
/// lacks.
class AnreichernKennzahl09 final : public INutzdatenProcessingStep {
public:
    explicit AnreichernKennzahl09(ZEBIdentifier kz09) : kz09_(std::move(kz09)) {}

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    ZEBIdentifier kz09_;
};

}  // namespace tavo::zeb2
