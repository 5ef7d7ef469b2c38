#include "tavozeb2/steps/request/anreichern_empfaenger.h"

#include <string>
#include <utility>

#include "tavozeb2/data/zeb_nutzdaten_liste.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {
namespace {

Empfaenger asLand(const Empfaenger& empfaenger, const iface::IDefdaten& defdaten) {
    return {std::string(Empfaenger::landKind), empfaenger.isFinanzamt()
                                                   ? defdaten.getLandeskuerzel(empfaenger.landesnummer().value_or(0))
                                                   : empfaenger.text};
}

void writeToHeader(iface::IProcessingRequest& request, const Empfaenger& empfaenger) {
    iface::IHeaderData& headerData = request.getTransferHeader().getHeaderData();
    headerData.setEmpfaenger(empfaenger.text);
    headerData.setEmpfaengerId(empfaenger.kind);
}

}  // namespace

ResultCode AnreichernEmpfaenger::process(iface::IProcessingRequest& request, const ProcessingContext& context,
                                         iface::IResultCollection& /*results*/) {
    const ZEBNutzdatenListe* blocks = ZEBNutzdatenListe::of(request);
    if (blocks == nullptr || blocks->empty()) {
        logError("Es liegen keine Nutzdaten vor");
        return blocks == nullptr ? TAVO_GLOBAL_ILLEGAL_STATE : TAVO_GLOBAL_INTERNER_FEHLER;
    }
    Empfaenger empfaenger = Empfaenger::of(blocks->at(0));
    const std::string given = empfaenger.text;
    // Without a Land the request would have no receiver.
    const ResultCode code = setEmpfaengerAlsLand(request, empfaenger, context.getDefdaten());
    if (code != TAVO_OK) {
        logError("Fuer das Finanzamt ", given, " ist kein Landeskuerzel bekannt");
    }
    return code;
}

ResultCode setEmpfaengerAlsLand(iface::IProcessingRequest& request, Empfaenger& empfaenger,
                                const iface::IDefdaten& defdaten) {
    Empfaenger land = asLand(empfaenger, defdaten);
    if (empfaenger.isFinanzamt() && land.text.empty()) {
        empfaenger = {};
        return TAVO_GLOBAL_BUFANR_UNBEKANNT;
    }
    empfaenger = std::move(land);
    writeToHeader(request, empfaenger);
    return TAVO_OK;
}

}  // namespace tavo::zeb2
