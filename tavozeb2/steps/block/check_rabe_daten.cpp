/*
 * Checks the RABE data of a block from the general to the particular: first whether the data type
 * and test marker permit them, then the RabeId, the VerifikationsId and at last each ReferenzId.
 * Each stage returns at its first fault, so a later one can rely on what the earlier ones
 * accepted. The ReferenzIds are handled by a `ReferenzIdCheck` that lives for one block and
 * remembers the forms and ids it has met. Nothing is added to the results; the caller sees only
 * the code.
 */
#include "tavozeb2/steps/block/check_rabe_daten.h"

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/identifiers/field_labels.h"
#include "tavozeb2/steps/block/rabe_formats.h"
#include "util/text/letter_case.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {
namespace {

constexpr std::string_view rabeDatenartAnnotation = "RABE_DV";
constexpr std::string_view noRabeFieldsAnnotation = "KEINE_RABE_NUTZDATEN_FELDER";
constexpr std::size_t maxVerifikationsIdLength = 250;

// A missing id and an ill-formed one have different codes, so emptiness is tested before the
// format.
ResultCode checkRabeId(const ZEBDaten& block) {
    const std::string rabeId = block.getRabeDaten().getRabeId();
    if (rabeId.empty()) {
        logDebug("RabeDaten: Nutzdatenblock \"", block.getNutzdatenTicket(),
                 "\" enthaelt RABE-bezogene Angaben, aber keine RabeId");
        return TAVO_IO_READER_KEINE_RABEID;
    }
    if (!isValidRabeId(rabeId)) {
        logDebug("RabeDaten: Ungueltig formatierte RabeId in Nutzdatenblock \"", block.getNutzdatenTicket(), '"');
        return TAVO_IO_READER_RABEID_UNGUELTIG;
    }
    return TAVO_OK;
}

ResultCode checkVerifikationsId(const ZEBDaten& block) {
    const std::string id = block.getRabeDaten().getVerifikationsId();
    // Counts bytes, which equal characters here because only ASCII is allowed. 250 are accepted,
    // 251 are not.
    const bool tooLong = id.size() > maxVerifikationsIdLength;
    // Allows the printable ASCII characters without the space. Bytes of a multi-byte UTF-8
    // character fail whether `char` is signed (below '!') or unsigned (above '~'). An empty id
    // passes, since `any_of` finds nothing in it.
    if (tooLong || std::ranges::any_of(id, [](char c) { return c < '!' || c > '~'; })) {
        logDebug("RabeDaten: VerifikationsId in Nutzdatenblock \"", block.getNutzdatenTicket(), "\" enthaelt ",
                 tooLong ? "zu viele" : "unerlaubte", " Zeichen");
        return TAVO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG;
    }
    return TAVO_OK;
}

/// Checks the ReferenzIds of one block, each by itself and against those before it.
class ReferenzIdCheck {
public:
    // Built anew for each block, so both sets start empty and ids are compared within one block
    // only. Both arguments are kept as references and must outlive the object.
    ReferenzIdCheck(const rules::IMetaDatenartVZApp& meta, const ZEBDaten& block) : meta_(meta), block_(block) {}

    ResultCode run() {
        for (const auto cursor = block_.getRabeDaten().createIterator(); cursor->hasNext(); cursor->next()) {
            if (const ResultCode code = check(cursor->getIdentifier(), cursor->getReferenzId()); code != TAVO_OK) {
                return code;
            }
        }
        return TAVO_OK;
    }

private:
    // `checkUnique` comes last, so only ids that passed the other checks are remembered.
    ResultCode check(const rules::IIdentifier& feld, std::string_view referenzId) {
        if (const ResultCode code = checkFormatAndValue(feld, referenzId); code != TAVO_OK) {
            return code;
        }
        if (const ResultCode code = checkVordruck(feld); code != TAVO_OK) {
            return code;
        }
        if (const ResultCode code = checkFeld(feld); code != TAVO_OK) {
            return code;
        }
        return checkUnique(referenzId);
    }

    ResultCode checkFormatAndValue(const rules::IIdentifier& feld, std::string_view referenzId) const {
        if (const auto fault = checkUuidFormat(referenzId)) {
            logDebug("RabeDaten: Nutzdatenblock \"", block_.getNutzdatenTicket(), "\", ReferenzID von Feld \"",
                     buildIndexedPath(feld), "\" ist nicht im UUID-Format: ", *fault);
            return TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG;
        }
        // A ReferenzId belongs to a value, so a field without one is refused with the same code as
        // a malformed id.
        if (block_.getWert(feld).empty()) {
            logDebug("RabeDaten: Nutzdatenblock \"", block_.getNutzdatenTicket(), "\", fuer das Feld \"",
                     buildIndexedPath(feld), "\" wurde eine ReferenzId aber kein Wert angegeben.");
            return TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG;
        }
        return TAVO_OK;
    }

    // The Vordruck is the first segment of the field's path. Its annotation bars ReferenzIds for
    // every field below it, so one lookup per Vordruck is enough.
    ResultCode checkVordruck(const rules::IIdentifier& feld) {
        const std::string_view name = firstPathSegment(feld);
        if (name.empty()) {
            logError("Name des Vordrucks konnte nicht bestimmt werden");
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
        if (checkedVordrucke_.contains(name)) {
            return TAVO_OK;
        }
        // Entered before the outcome is known. That is harmless, because a failure ends the whole
        // run and the set is not asked again.
        checkedVordrucke_.emplace(name);
        const rules::IMetaContainer* vordruck = rules::findContainer(meta_, std::string("/").append(name));
        if (vordruck == nullptr) {
            logError("Kann nicht auf Metacontainer zugreifen");
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
        return checkAnnotation(*vordruck, feld);
    }

    ResultCode checkFeld(const rules::IIdentifier& feld) const {
        // The metadata are searched by the plain name, while the log lines for format and value
        // use the indexed path to point at one occurrence.
        const rules::IMetaFeld* metaFeld = rules::findFeld(meta_, feld.getName());
        if (metaFeld == nullptr) {
            logError("Kann nicht auf Metafeld zugreifen");
            return TAVO_GLOBAL_INTERNER_FEHLER;
        }
        return checkAnnotation(*metaFeld, feld);
    }

    // `entity` is a metadata container or a metadata field, and the same annotation forbids
    // ReferenzIds on either.
    static ResultCode checkAnnotation(const auto& entity, const rules::IIdentifier& feld) {
        if (rules::findAnnotation(entity, noRabeFieldsAnnotation)) {
            logDebug("RabeDaten: Fuer das Feld \"", feld.getName(), "\" darf keine ReferenzId angegeben werden.");
            return TAVO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT;
        }
        return TAVO_OK;
    }

    ResultCode checkUnique(std::string_view referenzId) {
        // UUIDs are accepted in both cases, so they are lowered first: two ids that differ only in
        // "A" and "a" count as the same. `insert` reports through `second` whether the id was new.
        if (!seenIds_.insert(util::utf8str::toLower(referenzId)).second) {
            logDebug("RabeDaten: Der Nutzdatenblock \"", block_.getNutzdatenTicket(),
                     "\" enthaelt mehrfach vorkommende ReferenzIDs");
            return TAVO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG;
        }
        return TAVO_OK;
    }

    const rules::IMetaDatenartVZApp& meta_;
    const ZEBDaten& block_;
    /// Its own texts: an identifier that a cursor shows is valid only until the cursor moves.
    std::set<std::string, std::less<>> checkedVordrucke_;
    // The ReferenzIds met so far, in lower case.
    std::set<std::string> seenIds_;
};

}  // namespace

bool isInListe(std::string_view value, std::string_view list) {
    // The empty value is never in the list. With an empty list, any other value is.
    if (value.empty() || list.empty()) {
        return !value.empty();
    }
    // Whole entries are compared: for the list "ab|cd", "ab" is found, but "a" and "AB" are not.
    const std::vector<std::string> values = util::utf8str::split(list, "|");
    return std::ranges::find(values, value) != values.end();
}

ResultCode CheckRabeDaten::process(const iface::ITransferHeader& header, ZEBDaten& block,
                                   const ProcessingContext& /*context*/, iface::IResultCollection& /*results*/) {
    // Comes before the permission check, so a data type without RABE permission still accepts
    // blocks that carry no such data.
    if (block.getRabeDaten().isEmpty()) {
        return TAVO_OK;
    }
    if (const ResultCode code = checkPermission(header); code != TAVO_OK) {
        return code;
    }
    if (const ResultCode code = checkRabeId(block); code != TAVO_OK) {
        return code;
    }
    if (const ResultCode code = checkVerifikationsId(block); code != TAVO_OK) {
        return code;
    }
    return ReferenzIdCheck(meta_, block).run();
}

ResultCode CheckRabeDaten::checkPermission(const iface::ITransferHeader& header) const {
    // Without `rabeErlaubt_` the marker does not matter. When markers are checked, a request with
    // an empty marker is refused even if the list is empty.
    if (!rabeErlaubt_ ||
        (testmerkerPruefen_ && !isInListe(header.getControlInfo().getTestmerker(), erlaubteTestmerker_))) {
        logError(
            "Fuer diese Kombination von Datenart und Testmerker duerfen keine RABE-bezogenen Angaben gemacht werden");
        return TAVO_IO_READER_RABE_FEHLER;
    }
    // The configuration alone is not enough: the data type's own metadata must carry the
    // annotation too.
    if (!rules::findAnnotation(meta_, rabeDatenartAnnotation)) {
        logError("Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden");
        return TAVO_IO_READER_RABE_FEHLER;
    }
    return TAVO_OK;
}

}  // namespace tavo::zeb2
