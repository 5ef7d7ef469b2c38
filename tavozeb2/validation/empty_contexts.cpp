/*
 * Decides from the metadata whether empty groups count as errors, and walks a block's values to
 * add one finding for each group stored empty. The two public functions do not call each other:
 * the caller settles first, by schema version or otherwise, whether the walk is to run. A metadata
 * failure ends the walk early.
 */
#include "tavozeb2/validation/empty_contexts.h"

#include <stdexcept>
#include <string>
#include <string_view>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/diagnostics/metadata_failure.h"

namespace tavo::zeb2 {
namespace {

void reportEmptyContext(const ZEBDaten& block, const ZEBIdentifier& context, iface::IResultCollection& results) {
    const std::string feldbezeichnung = block.getFeldbezeichnung(context);
    const std::string message = "Der Kontext '" + feldbezeichnung + "' ist leer.";
    // front() needs a context with at least one index; the first one goes out as text.
    results.addFehlerDirekt(block.getNutzdatenTicket(), feldbezeichnung, /*zeile=*/{},
                            std::to_string(context.getIndices().front()), /*vordruckZeilennummer=*/{}, /*kontexte=*/{},
                            /*usbNummer=*/{}, /*privateKennnummer=*/{}, "formalePruefung", "kontextLeer", message);
    logInfo(message);
}

}  // namespace

bool emptyContextCheckFromSchemaVersion(const rules::IMetaDatenartVZApp& meta) {
    const std::string* version = rules::findValue(meta, rules::keys::datenart::qXMLSchemaSpecificationVersion);
    if (version == nullptr || version->empty()) {
        logDebug("Keine Q-XML Schemaversion angegeben, Pruefung auf leere Kontexte inaktiv");
        return false;
    }
    // The dot belongs to the prefix: "1.2" switches the check off, while "2.0", "10.1" and a bare
    // "1" leave it on.
    const bool active = !version->starts_with("1.");
    logDebug("Q-XML Schemaversion ", *version, ", Pruefung auf leere Kontexte ", active ? "aktiv" : "inaktiv");
    return active;
}

std::optional<int> reportEmptyContexts(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta,
                                       ContainerPaths& containers, iface::IResultCollection& results) {
    const auto isContainer = [&meta](std::string_view path) { return rules::findContainer(meta, path) != nullptr; };
    int count = 0;
    const ValueMap& werte = block.getWerte();
    for (auto wert = werte.begin(); wert != werte.end(); ++wert) {
        try {
            if (containers.get(wert.path(), isContainer)) {
                reportEmptyContext(block, wert.identifier(), results);
                ++count;
            }
        } catch (const std::runtime_error& error) {
            // Findings added for earlier groups stay in `results`; only their count is lost. The
            // empty optional keeps this failure apart from a count of 0.
            logMetadataFailure(*wert.path(), error);
            return std::nullopt;
        }
    }
    return count;
}

}  // namespace tavo::zeb2
