/*
 * Gathers the values of open enumerations from the metadata and appends them to the caller's text
 * as XML. An empty Feldkennung asks for all fields, any other for just that one, and both ways
 * leave it to `addIfOpenList` whether a field belongs in the document. `getSelectList` writes the
 * document whatever the outcome, and only then judges whether there was an answer.
 */
#include "tavozeb2/services/select_list_service.h"

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/trace_scope.h"
#include "tavozeb2/services/select_list_document.h"
#include "util/result_codes.h"

namespace tavo::zeb2 {
namespace {

namespace keys = rules::keys;

/// Null for a key that is unset. Unlike `findValue`, it does not take a value of the wrong type for none.
template <typename T>
const T* valueIfSet(const rules::IMetaEntity& entity, rules::Key<T> key) {
    return entity.getWert(key).empty() ? nullptr : &rules::valueOf(entity, key);
}

std::string_view getEnumerationType(const rules::IMetaFeld& feld) {
    const std::string* type = valueIfSet(feld, keys::feld::feldtyp);
    // The view points into the metadata's own string, not into a copy, so it must not outlive the
    // metadata.
    return type != nullptr ? *type : std::string_view();
}

/// Depth first, a container's own fields before those of its sub-containers.
void collectContainerFields(const rules::IMetaContainer& container, rules::FeldList& felder) {
    // With fields a and b in the container and c in its sub-container, `felder` grows by a, b, c.
    // Entries that are already there stay in front.
    const rules::FeldList& own = rules::valueOf(container, keys::container::felderListe);
    felder.insert(felder.end(), own.begin(), own.end());
    for (const rules::IMetaContainer* child : rules::valueOf(container, keys::container::containerListe)) {
        collectContainerFields(*child, felder);
    }
}

void addIfOpenList(std::string_view feldkennung, const rules::IMetaFeld& feld, SelectListDocument& document) {
    // Other fields are passed over without an error, so a result code of OK does not mean that a
    // list was added.
    if (getEnumerationType(feld) == rules::feldtyp::nichtAbgeschlosseneEnumeration) {
        document.add(feldkennung, rules::valueOf(feld, keys::feld::enumerationWerte));
    }
}

ResultCode collectOne(const rules::IMetaDatenartVZApp& meta, std::string_view feldkennung,
                      SelectListDocument& document) {
    const rules::IMetaFeld* feld = rules::findFeld(meta, feldkennung);
    if (feld == nullptr) {
        logDebug("Keine Informationen zu Feld ", feldkennung, " gefunden.");
        return TAVO_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    // A field that exists but is no open enumeration also ends in OK here; `getSelectList` turns
    // that into "no data" if the output is empty.
    addIfOpenList(feldkennung, *feld, document);
    return TAVO_OK;
}

ResultCode collectAll(const rules::IMetaDatenartVZApp& meta, SelectListDocument& document) {
    const bool* byPath = valueIfSet(meta, keys::datenart::q47dv);
    // Fields go by their path only when the flag is set and true; unset and false both select the
    // name. Where two fields share an identifier, the document keeps the values of the first one
    // reached.
    const auto feldkennungKey = byPath != nullptr && *byPath ? keys::feld::pfadName : keys::feld::name;

    for (const rules::IMetaContainer* container : rules::valueOf(meta, keys::datenart::containerListe)) {
        rules::FeldList felder;
        collectContainerFields(*container, felder);
        for (const rules::IMetaFeld* feld : felder) {
            const std::string* feldkennung = valueIfSet(*feld, feldkennungKey);
            // Checked before the type of the field, so a field without an identifier stops the
            // whole collection even if it has no open list. Lists added up to then stay in the
            // document.
            if (feldkennung == nullptr) {
                logError("Keine Informationen zu Feld Feldkennung gefunden.");
                return TAVO_GLOBAL_INTERNER_FEHLER;
            }
            addIfOpenList(*feldkennung, *feld, document);
        }
    }
    return TAVO_OK;
}

}  // namespace

iface::ResultCode SelectListService::getSelectList(std::string_view feldkennung, std::string& output) const {
    const TraceScope trace(LogLevel::Info, "tavo::zeb2::SelectListService::getSelectList");
    SelectListDocument document;
    ResultCode code = TAVO_OK;
    try {
        code = feldkennung.empty() ? collectAll(meta_, document) : collectOne(meta_, feldkennung, document);
    } catch (...) {
        // The lists gathered before the exception still reach `output`, just as they do when an
        // error code is returned.
        document.writeTo(output);
        throw;
    }
    document.writeTo(output);

    // The whole text is judged, not what this call appended, so a text that held something before answers 0.
    if (code == TAVO_OK && output.empty()) {
        logInfo("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        return TAVO_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    return code;
}

}  // namespace tavo::zeb2
