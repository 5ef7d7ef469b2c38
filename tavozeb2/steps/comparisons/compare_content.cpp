#include "tavozeb2/steps/comparisons/compare_content.h"

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

ResultCode CompareContent::compare(const ProcessingContext& /*context*/, const ZEBDaten& a, const ZEBDaten& b) const {
    const std::string& textA = (a.*getter_)();
    const std::string& textB = (b.*getter_)();
    if (textA == textB) {
        return TAVO_OK;
    }
    logError("Die angegebenen Werte \"", textA, "\" und: \"", textB, "\" in ", name_, " sind nicht einheitlich");
    return code_;
}

}  // namespace tavo::zeb2
