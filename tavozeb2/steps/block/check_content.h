#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Requires a text of the block, trimmed, to be one of a list. The list is given as one text, with ",", ":" or ";"
/// between the values; `name` stands for the text in the log.
class CheckContent final : public INutzdatenProcessingStep {
public:
    /// A mismatch is a check error with a numbered message.
    CheckContent(std::string name, ZEBDaten::TextGetter getter, std::string_view allowed, int number,
                 std::string message);

    /// A mismatch answers `code`.
    CheckContent(std::string name, ZEBDaten::TextGetter getter, std::string_view allowed, ResultCode code);

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    std::string name_;
    ZEBDaten::TextGetter getter_;
    std::vector<std::string> allowed_;
    ResultCode code_;
    int number_ = 0;
    std::string message_;
};

}  // namespace tavo::zeb2
