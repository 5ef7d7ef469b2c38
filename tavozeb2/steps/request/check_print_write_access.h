#pragma once

#include <span>
#include <string_view>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Whether the request asks for PDFs as files.
bool isPdfFileOutput(const iface::ITransferHeader& header);

/// Tries whether the PDF of each ticket could be written. It leaves no file behind and changes none.
ResultCode checkPdfWritable(iface::PluginHost& host, const iface::ITransferHeader& header,
                            std::span<const std::string_view> tickets);

/// `checkPdfWritable`, but only when `isPdfFileOutput`.
ResultCode checkPdfWritableIfRequested(iface::PluginHost& host, const iface::ITransferHeader& header,
                                       std::span<const std::string_view> tickets);

/// Fails early when the PDFs of a request could not be written later.
class CheckPrintWriteAccess final : public IProcessingStep {
public:
    ResultCode process(iface::IProcessingRequest& request, const ProcessingContext& context,
                       iface::IResultCollection& results) override;
};

}  // namespace tavo::zeb2
