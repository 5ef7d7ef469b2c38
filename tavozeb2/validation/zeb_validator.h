#pragma once

#include <memory>
#include <string>
#include <utility>

#include "rules/engine/tz_validator.h"
#include "tavozeb2/steps/processing_step.h"
#include "tavozeb2/validation/applikationsbedingungen.h"
#include "tavozeb2/validation/empty_contexts.h"

namespace tavo::zeb2 {

/// The step that runs a data type's formal check and rules over a block, and hands their findings to the host.
class ZebValidator final : public INutzdatenProcessingStep {
public:
    /// With `emptyContextCheck` the step itself reports empty groups. `validator` must outlive the step.
    ZebValidator(const rules::ITZValidator& validator, bool emptyContextCheck);

    /// Leaves `emptyContextCheck` to the data type's schema version.
    explicit ZebValidator(const rules::ITZValidator& validator);

    /// Of the validator's exceptions only `ValidatorException` becomes a result code.
    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

    void registerCondition(std::string name, std::unique_ptr<ZebApplikationsbedingung> condition) {
        conditions_.add(std::move(name), std::move(condition));
    }

private:
    const rules::ITZValidator& validator_;
    bool emptyContextCheck_;
    ContainerPaths containerPaths_;
    ApplikationsbedingungenListe conditions_;
};

}  // namespace tavo::zeb2
