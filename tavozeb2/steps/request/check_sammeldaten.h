#pragma once

#include <memory>
#include <utility>

#include "tavozeb2/steps/composites.h"

namespace tavo::zeb2 {

/// Compares the first block with each further one, up to the first hard failure. Its comparisons are no steps, so
/// `isType` does not count them.
class CheckSammeldaten final : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
        : comparisons_(std::move(comparisons)) {}

    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

}  // namespace tavo::zeb2
