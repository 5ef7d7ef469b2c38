#include "tavozeb2/steps/composites.h"

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

ResultCode ProcessingSteps::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                    iface::IResultCollection& results) {
    logDebug("Beginne Verarbeitung von ", getName());
    const ResultCode result = runChildren([&](auto& step) { return step.process(request, context, results); });
    logDebug("Beende Verarbeitung von ", getName());
    return result;
}

ResultCode NutzdatenProcessingSteps::process(const iface::ITransferHeader& header, ZEBDaten& block,
                                             const ProcessingContext& context, iface::IResultCollection& results) {
    if (!getName().empty()) {
        logDebug("Beginne Verarbeitung von ", getName());
    }
    const ResultCode result = runChildren([&](auto& step) { return step.process(header, block, context, results); });
    if (!getName().empty()) {
        logDebug("Beende Verarbeitung von ", getName());
    }
    return result;
}

ResultCode NutzdatenComparisons::compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const {
    logDebug("Beginne ", getName());
    const ResultCode result = runChildren([&](const auto& comparison) { return comparison.compare(context, a, b); });
    logDebug("Beende ", getName(), ", Ergebnis: ", util::resultCodeName(result));
    return result;
}

}  // namespace tavo::zeb2
