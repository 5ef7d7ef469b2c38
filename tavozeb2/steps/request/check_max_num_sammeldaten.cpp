#include "tavozeb2/steps/request/check_max_num_sammeldaten.h"

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/steps/request/request_blocks.h"

namespace tavo::zeb2 {

ResultCode CheckMaxNumSammeldaten::process(iface::IProcessingRequest& request, const ProcessingContext& /*context*/,
                                           iface::IResultCollection& results) {
    const ZEBNutzdatenListe* blocks = requireBlocks(request);
    if (blocks == nullptr) {
        return TAVO_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        logError("Inkonsistenter Zustand: Es sind keine Nutzdaten vorhanden");
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    if (blocks->size() <= maxBlocks_) {
        return TAVO_OK;
    }
    if (maxBlocks_ == 1) {
        return TAVO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE;
    }
    if (blockCode_ == TAVO_OK) {
        return TAVO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE;
    }
    results.addFehlercode(blocks->at(maxBlocks_).getNutzdatenTicket(), blockCode_);
    return TAVO_GLOBAL_PRUEF_FEHLER;
}

}  // namespace tavo::zeb2
