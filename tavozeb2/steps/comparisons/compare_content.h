#pragma once

#include <string>
#include <utility>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Answers `code` when a text of the two blocks differs in any byte.
class CompareContent final : public INutzdatenComparison {
public:
    /// `name` stands for the text in the log.
    CompareContent(std::string name, ZEBDaten::TextGetter getter, ResultCode code)
        : name_(std::move(name)), getter_(getter), code_(code) {}

    ResultCode compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const override;

private:
    std::string name_;
    ZEBDaten::TextGetter getter_;
    ResultCode code_;
};

}  // namespace tavo::zeb2
