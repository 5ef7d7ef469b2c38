/*
 * Searches the Zusatz/Info texts of a block's header for one that begins with "#!" and answers
 * with a parse error if there is one.
 */
#include "tavozeb2/steps/block/check_ndh_zusatz_info.h"

#include <algorithm>

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

ResultCode CheckNdhZusatzInfo::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                                       const ProcessingContext& /*context*/, iface::IResultCollection& /*results*/) {
    // Only the very start counts: " #!" and "a#!" pass. A header without such texts passes too.
    if (std::ranges::none_of(block.getZusatzInfos(), [](const std::string& info) { return info.starts_with("#!"); })) {
        return TAVO_OK;
    }
    logError("In einem NutzdatenHeader beginnt der Inhalt eines Zusatz/Info-Elements mit der Zeichenfolge \"#!\".");
    return TAVO_IO_PARSE_FEHLER;
}

}  // namespace tavo::zeb2
