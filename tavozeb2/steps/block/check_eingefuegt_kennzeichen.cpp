#include "tavozeb2/steps/block/check_eingefuegt_kennzeichen.h"

#include <stdexcept>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/diagnostics/metadata_failure.h"

namespace tavo::zeb2 {

ResultCode CheckEingefuegtKennzeichen::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                                               const ProcessingContext& /*context*/,
                                               iface::IResultCollection& /*results*/) {
    ResultCode result = TAVO_OK;
    for (const auto& [identifier, wert] : block.getWerte()) {
        try {
            if (!isAllowed(identifier.getName())) {
                result = TAVO_IO_READER_UNERWARTETE_ELEMENTE;
            }
        } catch (const std::runtime_error& error) {
            logMetadataFailure(identifier.getName(), error);
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
    }
    return result;
}

bool CheckEingefuegtKennzeichen::isAllowed(std::string_view path) const {
    const rules::IMetaFeld* feld = rules::findFeld(meta_, path);
    if (feld == nullptr) {
        logWarning("Unbekanntes Feld \"", path,
                   "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
        return true;
    }
    const std::string_view kennzeichen = rules::valueOf(*feld, rules::keys::feld::eingefuegtKennzeichen);
    if (kennzeichen == "J" || kennzeichen == "P") {
        logError("Nutzdaten enthalten das Feld \"", path, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
        return false;
    }
    return true;
}

}  // namespace tavo::zeb2
