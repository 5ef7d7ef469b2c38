/*
 * Walks over all values of a block and classifies the path of each by the metadata, with `fields_`
 * as the memo between `process` and `fieldOf`. An unknown path only earns a warning, an inserted
 * field fails the block, and a metadata failure ends the walk.
 */
#include "tavozeb2/steps/block/check_eingefuegt_kennzeichen.h"

#include <stdexcept>
#include <string>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/diagnostics/metadata_failure.h"

namespace tavo::zeb2 {

// Each value has its line in the log, however many share a path.
ResultCode CheckEingefuegtKennzeichen::process(const iface::ITransferHeader& /*header*/, ZEBDaten& block,
                                               const ProcessingContext& /*context*/,
                                               iface::IResultCollection& /*results*/) {
    ResultCode result = TAVO_OK;
    const ValueMap& werte = block.getWerte();
    for (auto wert = werte.begin(); wert != werte.end(); ++wert) {
        const std::string& path = *wert.path();
        try {
            // The memo is keyed by what `path()` returns, and gets `fieldOf` as the means to
            // classify a path.
            const Field field = fields_.get(wert.path(), [this](std::string_view text) { return fieldOf(text); });
            if (field == Field::Unknown) {
                logWarning(
                    "Unbekanntes Feld \"", path,
                    "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht korrekt aufgebaut.");
            } else if (field == Field::Inserted) {
                logError("Nutzdaten enthalten das Feld \"", path, R"(" mit dem Eingefuegt-Kennzeichen "J" oder "P")");
                // The loop goes on, so that later inserted fields are logged as well. Nothing
                // resets the result, so one such field is enough to fail the block.
                result = TAVO_IO_READER_UNERWARTETE_ELEMENTE;
            }
        } catch (const std::runtime_error& error) {
            logMetadataFailure(path, error);
            // Takes precedence over an inserted field found earlier, and leaves the remaining
            // values unchecked.
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
    }
    return result;
}

CheckEingefuegtKennzeichen::Field CheckEingefuegtKennzeichen::fieldOf(std::string_view path) const {
    const rules::IMetaFeld* feld = rules::findFeld(meta_, path);
    if (feld == nullptr) {
        return Field::Unknown;
    }
    const std::string_view kennzeichen = rules::valueOf(*feld, rules::keys::feld::eingefuegtKennzeichen);
    // Any other text of the Kennzeichen makes the field ordinary, including lower-case "j" or "p".
    return kennzeichen == "J" || kennzeichen == "P" ? Field::Inserted : Field::Ordinary;
}

}  // namespace tavo::zeb2
