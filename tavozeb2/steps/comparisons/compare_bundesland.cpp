#include "tavozeb2/steps/comparisons/compare_bundesland.h"

#include <optional>
#include <string>

#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {
namespace {

std::optional<std::string> landOf(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) {
    if (!empfaenger.isFinanzamt()) {
        return empfaenger.text;
    }
    if (const std::optional<int> land = empfaenger.landesnummer()) {
        return defdaten.getLandeskuerzel(*land);
    }
    return std::nullopt;
}

}  // namespace

ResultCode CompareBundesland::compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const {
    const Empfaenger empfaengerA = Empfaenger::of(a);
    const Empfaenger empfaengerB = Empfaenger::of(b);
    const auto landA = landOf(empfaengerA, context.getDefdaten());
    const auto landB = landA ? landOf(empfaengerB, context.getDefdaten()) : std::nullopt;
    if (!landA || !landB) {
        // Misspelt and unevenly quoted, and kept: a host may match on this text.
        logError("Ein angegebender Empfaenger ist nicht numerisch (", empfaengerA.text, "\" oder: \"", empfaengerB.text,
                 ')');
        return TAVO_OK;
    }
    if (landA != landB) {
        logError("Die angegebenen Werte \"", empfaengerA.text, "\" und: \"", empfaengerB.text,
                 "\" im Empfaenger gehoeren nicht zum selben Bundesland");
        return code_;
    }
    return TAVO_OK;
}

}  // namespace tavo::zeb2
