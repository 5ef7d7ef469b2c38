#include "tavozeb2/steps/request/check_nutzdaten_tickets.h"

#include <memory_resource>
#include <string_view>
#include <unordered_set>

#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/steps/request/request_blocks.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view notInFileNames = R"(<>?":|\/*)";

}  // namespace

ResultCode CheckNutzdatenTickets::process(iface::IProcessingRequest& request, const ProcessingContext& /*context*/,
                                          iface::IResultCollection& /*results*/) {
    const ZEBNutzdatenListe* blocks = requireBlocks(request);
    if (blocks == nullptr) {
        return TAVO_GLOBAL_ILLEGAL_STATE;
    }
    if (blocks->empty()) {
        logError("Interner Fehler: Es liegen keine Nutzdaten vor");
        return TAVO_GLOBAL_INTERNER_FEHLER;
    }
    logDebug("NutzdatenTickets-Checks");

    // Its nodes come from one pool, released at once, rather than one allocation each.
    std::pmr::monotonic_buffer_resource pool;
    std::pmr::unordered_set<std::string_view> seen(blocks->size(), &pool);
    for (std::size_t i = 0; i < blocks->size(); ++i) {
        const std::string_view ticket = blocks->at(i).getNutzdatenTicket();
        if (!seen.insert(ticket).second) {
            logError("Nutzdatenticket ", ticket, " kommt mehrfach vor");
            return TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG;
        }
        if (blocks->size() > 1 && ticket.find_first_of(notInFileNames) != std::string_view::npos) {
            logError(
                "Bei Sammeldaten duerfen die Nutzdatentickets keine Zeichen enthalten, die in Dateinamen nicht "
                "zulaessig sind. Unzulaessig: ",
                notInFileNames);
            return TAVO_IO_READER_FORMALE_FEHLER;
        }
    }
    return TAVO_OK;
}

}  // namespace tavo::zeb2
