#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Whether `value` is one of the texts that "|" separates in `list`. The empty list holds every value but the empty
/// one.
bool isInListe(std::string_view value, std::string_view list);

/// Decides whether a block may carry RABE data, and checks their form. A block without them always passes. The first
/// fault is a hard failure, and is described in the log only.
class CheckRabeDaten final : public INutzdatenProcessingStep {
public:
    /// With `testmerkerPruefen`, the request's test marker must be in `erlaubteTestmerker` (see `isInListe`).
    /// `meta` must outlive the step.
    CheckRabeDaten(const rules::IMetaDatenartVZApp& meta, bool rabeErlaubt, bool testmerkerPruefen,
                   std::string erlaubteTestmerker)
        : meta_(meta),
          rabeErlaubt_(rabeErlaubt),
          testmerkerPruefen_(testmerkerPruefen),
          erlaubteTestmerker_(std::move(erlaubteTestmerker)) {}

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    ResultCode checkPermission(const iface::ITransferHeader& header) const;

    const rules::IMetaDatenartVZApp& meta_;
    bool rabeErlaubt_;
    bool testmerkerPruefen_;
    std::string erlaubteTestmerker_;
};

}  // namespace tavo::zeb2
