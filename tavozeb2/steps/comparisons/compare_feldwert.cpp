#include "tavozeb2/steps/comparisons/compare_feldwert.h"

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

ResultCode CompareFeldwert::compare(const ProcessingContext& /*context*/, const ZEBDaten& a, const ZEBDaten& b) const {
    const std::string wertA = a.getWert(identifier_);
    const std::string wertB = b.getWert(identifier_);
    if (wertA == wertB) {
        return TAVO_OK;
    }
    logError(description_, ": \"", wertA, "\" != \"", wertB, '"');
    return code_;
}

}  // namespace tavo::zeb2
