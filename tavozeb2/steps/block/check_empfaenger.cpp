/*
 * Checks the receiver in a block's header against the kind of receiver the data type expects.
 * `process` extracts the receiver and hands it, with the reference data from the context, to
 * `checkEmpfaenger`, which picks one check by the stored letter. Each check looks at the
 * receiver's kind before its text, so a wrong kind is reported as such even if the text would be
 * valid too.
 */
#include "tavozeb2/steps/block/check_empfaenger.h"

#include <optional>
#include <string_view>

#include "tavozeb2/diagnostics/log.h"
#include "util/text/conversions.h"

namespace tavo::zeb2 {
namespace {

// Shared by the checks for a wrong kind: it logs the expected id with its meaning, and returns the
// code for the caller to pass on.
ResultCode refuseKind(std::string_view wanted, std::string_view meaning) {
    logError("Als Empfaenger id im NutzdatenHeader ist der Wert '", wanted, "' (fuer ", meaning, ") anzugeben");
    return TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
}

ResultCode checkFinanzamt(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) {
    if (!empfaenger.isFinanzamt()) {
        return refuseKind(Empfaenger::finanzamtKind, "Finanzamtsnummer");
    }
    const std::optional<int> nummer = util::parseInteger<int>(empfaenger.text);
    // A text that is no integer and a number that does not exist get the same log line and code.
    // The order matters, since `*nummer` may be read only if the parse succeeded.
    if (!nummer || !defdaten.existiertFinanzamt(*nummer)) {
        logError("Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer");
        return TAVO_GLOBAL_BUFANR_UNBEKANNT;
    }
    return TAVO_OK;
}

ResultCode checkAnyLand(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) {
    if (empfaenger.kind != Empfaenger::landKind) {
        return refuseKind(Empfaenger::landKind, "Landeskuerzel");
    }
    // The reference data decide which abbreviations exist, and an unknown one has a result code of
    // its own.
    if (!defdaten.existiertLaenderkuerzel(empfaenger.text)) {
        logError("Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel");
        return TAVO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT;
    }
    return TAVO_OK;
}

ResultCode checkFixedLand(const Empfaenger& empfaenger, std::string_view land) {
    if (empfaenger.kind != Empfaenger::landKind) {
        return refuseKind(Empfaenger::landKind, "Landeskuerzel");
    }
    // The comparison is exact, so "cs" is refused where "CS" is wanted. The code is the one for a
    // wrong kind, and only the log tells the two cases apart.
    if (empfaenger.text != land) {
        logError("Als Empfaenger im NutzdatenHeader ist der Wert '", land, "' anzugeben");
        return TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
    }
    return TAVO_OK;
}

}  // namespace

ResultCode CheckEmpfaenger::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                                    const ProcessingContext& context, iface::IResultCollection& /*results*/) {
    return checkEmpfaenger(Empfaenger::of(block), context.getDefdaten());
}

// Needs no block, so a receiver from another source can be checked by the same rules.
ResultCode CheckEmpfaenger::checkEmpfaenger(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) const {
    // The letter was copied when the step was built, so a later change of the `DataProcessingInfo`
    // has no effect here.
    switch (validReceiver_) {
        case 'F': return checkFinanzamt(empfaenger, defdaten);
        case 'L': return checkAnyLand(empfaenger, defdaten);
        case 'C': return checkFixedLand(empfaenger, "CS");
        case 'O': return checkFixedLand(empfaenger, "OP");
        // This case and the default leave the switch and pass the receiver unchecked. They differ
        // only in what they log.
        case 'X': logDebug("Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"); break;
        default: logWarning("Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"); break;
    }
    return TAVO_OK;
}

}  // namespace tavo::zeb2
