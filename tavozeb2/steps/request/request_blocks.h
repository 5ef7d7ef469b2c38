#pragma once

#include "tavozeb2/data/zeb_nutzdaten_liste.h"
#include "tavozeb2/diagnostics/log.h"

namespace tavo::zeb2 {

/// The blocks that a request step works on. Null, with an error in the log, when the request holds no list of ours.
inline ZEBNutzdatenListe* requireBlocks(iface::IProcessingRequest& request) {
    ZEBNutzdatenListe* blocks = ZEBNutzdatenListe::of(request);
    if (blocks == nullptr) {
        logError("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
    }
    return blocks;
}

}  // namespace tavo::zeb2
