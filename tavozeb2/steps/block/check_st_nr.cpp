/*
 * Compares the first four characters of the tax number with the text of the receiver in the
 * block's header. A mismatch is logged, added to the results as a numbered message and returned as
 * a check error.
 */
#include "tavozeb2/steps/block/check_st_nr.h"

#include "tavozeb2/data/empfaenger.h"
#include "tavozeb2/diagnostics/log.h"
#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {
namespace {

constexpr int foreignFinanzamtMessage = 80;
constexpr std::size_t finanzamtDigits = 4;

}  // namespace

ResultCode CheckStNr::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                              const ProcessingContext& /*context*/, iface::IResultCollection& results) {
    // Trimmed so that leading blanks do not shift the four digits.
    const std::string steuernummer = util::trim(block.getWert(steuernummer_));
    const Empfaenger empfaenger = Empfaenger::of(block);
    // With the receiver "1234", the tax number "1234056789012" passes and "1235056789012" does
    // not. A number shorter than four characters cannot match a four-digit receiver.
    if (steuernummer.empty() || !empfaenger.isFinanzamt() ||
        util::utf8str::left(steuernummer, finanzamtDigits) == empfaenger.text) {
        return TAVO_OK;
    }
    logError("Die ersten vier Stellen der Steuernummer stimmen nicht mit dem Empfaenger ueberein");
    results.addMeldung(block.getNutzdatenTicket(), foreignFinanzamtMessage,
                       "Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader.");
    return TAVO_GLOBAL_PRUEF_FEHLER;
}

}  // namespace tavo::zeb2
