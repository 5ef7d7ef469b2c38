#include "tavozeb2/steps/request/loop_nutzdaten.h"

#include "tavozeb2/diagnostics/progress.h"
#include "tavozeb2/steps/request/request_blocks.h"
#include "tavozeb2/steps/step_results.h"

namespace tavo::zeb2 {

ResultCode LoopNutzdaten::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                  iface::IResultCollection& results) {
    ZEBNutzdatenListe* blocks = requireBlocks(request);
    if (blocks == nullptr) {
        return TAVO_GLOBAL_ILLEGAL_STATE;
    }
    const iface::ITransferHeader& header = request.getTransferHeader();
    Progress progress(context.getHost(), iface::ProgressPhase::Processing, blocks->size());
    const ResultCode result = runChain(blocks->size(), [&](std::size_t i) {
        progress.report(i);
        return step_->process(header, blocks->at(i), context, results);
    });
    progress.finish();
    return result;
}

}  // namespace tavo::zeb2
