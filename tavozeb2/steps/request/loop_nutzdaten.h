#pragma once

#include <memory>
#include <string_view>
#include <utility>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Runs a block step over every block, up to the first hard failure, and reports its progress to the host.
class LoopNutzdaten final : public IProcessingStep {
public:
    explicit LoopNutzdaten(std::unique_ptr<INutzdatenProcessingStep> step) : step_(std::move(step)) {}

    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

    int isType(std::string_view name) const override { return step_->isType(name) + IProcessingStep::isType(name); }

private:
    std::unique_ptr<INutzdatenProcessingStep> step_;
};

}  // namespace tavo::zeb2
