#include "tavozeb2/data/zeb_nutzdaten_liste.h"

#include <stdexcept>

#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

ZEBNutzdatenListe* ZEBNutzdatenListe::of(iface::IProcessingRequest& request) {
    return dynamic_cast<ZEBNutzdatenListe*>(request.getNutzdaten());
}

void ZEBNutzdatenListe::dump() const {
    logInfo("ZEBNutzdatenListe  Nutzdatenliste mit ", size(), " Nutzdatensaetzen");
    if (!isLogEnabled(LogLevel::Debug)) {
        return;
    }
    for (std::size_t i = 0; i < size(); ++i) {
        logDebug("ZEBNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        blocks_[i]->dump();
    }
}

const std::unique_ptr<ZEBDaten>& ZEBNutzdatenListe::checkedSlot(std::size_t position) const {
    if (position >= size()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return blocks_[position];
}

}  // namespace tavo::zeb2
