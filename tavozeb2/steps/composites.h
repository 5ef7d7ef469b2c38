#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tavozeb2/steps/processing_step.h"
#include "tavozeb2/steps/step_results.h"

namespace tavo::zeb2 {

/// A named step that consists of steps of its own kind. They run in the order of their addition, up to the first hard
/// failure.
template <typename Step>
class Composite : public Step {
public:
    explicit Composite(std::string name) : name_(std::move(name)) {}

    void add(std::unique_ptr<Step> child) { children_.push_back(std::move(child)); }

    template <typename Child, typename... Args>
    void emplace(Args&&... args) {
        add(std::make_unique<Child>(std::forward<Args>(args)...));
    }

    /// The composite itself never counts.
    int isType(std::string_view name) const override {
        int count = 0;
        for (const auto& child : children_) {
            count += child->isType(name);
        }
        return count;
    }

protected:
    const std::string& getName() const { return name_; }

    ResultCode runChildren(auto&& run) const {
        return runChain(children_.size(), [&](std::size_t i) { return run(*children_[i]); });
    }

private:
    std::string name_;
    std::vector<std::unique_ptr<Step>> children_;
};

/// Request steps in a row.
class ProcessingSteps final : public Composite<IProcessingStep> {
public:
    using Composite::Composite;

    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

/// Block steps in a row. With an empty name it writes nothing to the log.
class NutzdatenProcessingSteps final : public Composite<INutzdatenProcessingStep> {
public:
    using Composite::Composite;

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

/// Comparisons in a row.
class NutzdatenComparisons final : public Composite<INutzdatenComparison> {
public:
    using Composite::Composite;

    ResultCode compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const override;
};

}  // namespace tavo::zeb2
