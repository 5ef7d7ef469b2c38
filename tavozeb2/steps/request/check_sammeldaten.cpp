#include "tavozeb2/steps/request/check_sammeldaten.h"

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/steps/request/request_blocks.h"

namespace tavo::zeb2 {

ResultCode CheckSammeldaten::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                     iface::IResultCollection& /*results*/) {
    const ZEBNutzdatenListe* blocks = requireBlocks(request);
    if (blocks == nullptr) {
        return TAVO_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    logDebug("Beginne Sammeldaten-Checks");
    const ResultCode result = runChain(blocks->size() - 1, [&](std::size_t i) {
        return comparisons_->compare(context, blocks->at(0), blocks->at(i + 1));
    });
    logDebug("Beende Sammeldaten-Checks, Rueckgabe: ", util::resultCodeName(result));
    return result;
}

}  // namespace tavo::zeb2
