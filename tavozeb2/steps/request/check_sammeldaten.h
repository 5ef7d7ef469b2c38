#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "tavozeb2/steps/composites.h"

namespace tavo::zeb2 {

/// Compares the first block with each further one, up to the first hard failure. `isType` counts its comparisons
/// as well as the step itself.
class CheckSammeldaten final : public IProcessingStep {
public:
    explicit CheckSammeldaten(std::unique_ptr<NutzdatenComparisons> comparisons)
        : comparisons_(std::move(comparisons)) {}

    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

    int isType(std::string_view name) const override {
        return comparisons_->isType(name) + IProcessingStep::isType(name);
    }

private:
    std::unique_ptr<NutzdatenComparisons> comparisons_;
};

}  // namespace tavo::zeb2
