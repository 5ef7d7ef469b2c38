/*
 * Answers the print engine's questions about one block by joining the block's values with the
 * metadata that the validator provides. The constructor renumbers the block's instances first, so
 * all later lookups work on the new indices. Most metadata questions run from the identifier's
 * path through `findMetaFeld` to one key, with a default where either is missing. Sachbereich and
 * Kennzahl also need the value of an index field, which `sbKzSelector` fetches from the block.
 */
#include "tavozeb2/print/print_daten.h"

#include <stdexcept>
#include <utility>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/identifiers/pfad_name.h"
#include "tavozeb2/print/abort_print_exception.h"
#include "tavozeb2/print/renumbering.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {
namespace {

namespace keys = rules::keys;
using Levels = ZEBIdentifier::Levels;

// The block's lookups need the concrete type. An identifier of another class makes the cast throw
// `std::bad_cast`.
const ZEBIdentifier& ours(const iface::IPrintIdentifier& id) {
    return dynamic_cast<const ZEBIdentifier&>(id);
}

// An unknown field and a field without this key both give the empty text, so callers cannot tell
// them apart.
std::string textOf(const rules::IMetaFeld* feld, rules::Key<std::string> key) {
    const std::string* text = feld != nullptr ? rules::findValue(*feld, key) : nullptr;
    return text != nullptr ? *text : std::string();
}

}  // namespace

// The block comes in as non-const only for the renumbering; the member refers to it as const.
PrintDaten::PrintDaten(ZEBDaten& block, int blockNummer, int blockAnzahl, const rules::ITZValidator* validator,
                       const iface::ITransferHeader& header, std::string dateiname, const iface::IDefdaten& defdaten)
    : block_(block),
      blockNummer_(blockNummer),
      blockAnzahl_(blockAnzahl),
      validator_(validator),
      header_(header),
      dateiname_(std::move(dateiname)),
      defdaten_(defdaten) {
    darstellung_.setWert("KonvertiereEnumerationen", "j");
    // `meta()` would throw without a validator, so the check has to stand before the call.
    if (validator_ != nullptr) {
        renumberInstances(block, meta());
    }
}

std::string PrintDaten::getWert(const iface::IPrintIdentifier& id) const {
    return block_.getWert(ours(id));
}

std::string PrintDaten::getFeldbezeichnung(const iface::IPrintIdentifier& id) const {
    return block_.getFeldbezeichnung(ours(id));
}

std::string PrintDaten::getRabeWert(const iface::IPrintIdentifier& id) const {
    return block_.getRabeDaten().getReferenzId(ours(id));
}

std::string PrintDaten::getKennzahl(const iface::IPrintIdentifier& id) const {
    // While `sbKzSuppressed_` is set, the metadata are not consulted at all, so there is neither a
    // warning nor an exception for want of a validator. `getSachbereich` does the same.
    const rules::IMetaFeld* feld = sbKzSuppressed_ ? nullptr : findMetaFeld(getPfad(id));
    return feld != nullptr ? feld->getKennzahl(id.getIndices(), sbKzSelector(*feld, id)) : std::string();
}

std::string PrintDaten::getSachbereich(const iface::IPrintIdentifier& id) const {
    const rules::IMetaFeld* feld = sbKzSuppressed_ ? nullptr : findMetaFeld(getPfad(id));
    return feld != nullptr ? feld->getSachbereich(id.getIndices(), sbKzSelector(*feld, id)) : std::string();
}

std::string PrintDaten::getFeldtyp(const iface::IPrintIdentifier& id) const {
    return textOf(findMetaFeld(getPfad(id)), keys::feld::feldtyp);
}

std::string PrintDaten::getSonderdruck(const iface::IPrintIdentifier& id) const {
    return textOf(findMetaFeld(getPfad(id)), keys::feld::sonderdruck);
}

std::string PrintDaten::getFormat(const iface::IPrintIdentifier& id) const {
    return textOf(findMetaFeld(getPfad(id)), keys::feld::format);
}

// Returns 0 for a field that the metadata lack, but -1 for a known field that states no number of
// decimal places.
int PrintDaten::getNachkommastellen(const iface::IPrintIdentifier& id) const {
    const rules::IMetaFeld* feld = findMetaFeld(getPfad(id));
    if (feld == nullptr) {
        return 0;
    }
    const int* places = rules::findValue(*feld, keys::feld::nachkommastellen);
    return places != nullptr ? *places : -1;
}

// Falls back to the key itself when the field is unknown, is no enumeration or does not define the
// key, so the print shows the raw value instead of failing.
std::string PrintDaten::getOberflaechenwert(std::string_view path, std::string_view key) const {
    const rules::IMetaFeld* feld = findMetaFeld(path);
    if (feld == nullptr) {
        return std::string(key);
    }
    if (rules::valueOf(*feld, keys::feld::feldtyp) != rules::feldtyp::enumeration) {
        logInfo("Oberflaechenwert konnte nicht bestimmt werden, Feldname: ", path);
        return std::string(key);
    }
    try {
        return feld->konvertiereWert(key, &darstellung_, /*zuAnzeige=*/true, nullptr);
    } catch (const rules::FormalUngueltigException&) {
        logWarning("Schluesselwert '", key, "' ist fuer ", path, " nicht definiert");
        return std::string(key);
    }
}

bool PrintDaten::istQ47Datenart() const {
    return rules::valueOf(meta(), keys::datenart::q47dv);
}

// Returns null when the field has no first instance, so the caller must test the result before
// using it.
std::unique_ptr<iface::IPrintDatenIterator> PrintDaten::createIterator(std::string_view path) const {
    const auto first = findFirstInstance(path);
    return first != block_.getWerte().end() ? block_.createPrintIterator(first) : nullptr;
}

bool PrintDaten::existiertFeld(std::string_view path) const {
    return findFirstInstance(path) != block_.getWerte().end();
}

std::optional<std::string> PrintDaten::findeEindeutigenPfad(std::string_view name) const {
    try {
        return getPfadName(name, meta());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::string PrintDaten::getEindeutigenWert(std::string_view name) const {
    std::optional<std::string> path = findeEindeutigenPfad(name);
    // Unlike `findeEindeutigenPfad`, which leaves the decision to its caller, this gives up the
    // print when there is no single path.
    if (!path) {
        throw print2::AbortPrintException(
            "Feld \"" + std::string(name) + "\" ist nicht in Daten vorhanden oder ist nicht eindeutig.",
            "print/PrintDaten", 768);
    }
    return getWert(ZEBIdentifier(std::move(*path), Levels::OnePerStep));
}

// Metadata are reached only through here, so that a missing validator ends in an exception and not
// in a null dereference.
const rules::IMetaDatenartVZApp& PrintDaten::meta() const {
    if (validator_ == nullptr) {
        throw std::logic_error("Ohne Validator liegen keine Meta-Informationen vor");
    }
    return validator_->getMetaDatenartVZApp();
}

const rules::IMetaFeld* PrintDaten::findMetaFeld(std::string_view path) const {
    const rules::IMetaFeld* feld = rules::findFeld(meta(), path);
    // No warning is logged for a path whose second character is "_", such as "X_abc". The length
    // is tested first because `path[1]` must exist.
    if (feld == nullptr && (path.size() < 2 || path[1] != '_')) {
        logWarning("Meta-Informationen zum Feld ", path, " nicht gefunden");
    }
    return feld;
}

// Not through `hasWert`, which would throw for a text without "/": a template may ask for any text.
ValueMap::const_iterator PrintDaten::findFirstInstance(std::string_view path) const {
    // The number of index levels depends on the kind of data, and the lookup needs the matching
    // one to hit. As that question goes to the metadata, `createIterator` and `existiertFeld`
    // throw without a validator.
    return block_.getWerte().find(
        ZEBIdentifier(std::string(path), istQ47Datenart() ? Levels::OnePerStep : Levels::Two));
}

std::string PrintDaten::sbKzSelector(const rules::IMetaFeld& feld, const iface::IPrintIdentifier& id) const {
    const auto* const indexFeld = rules::findValue(feld, keys::feld::indexFieldRequired4SbKzQuery);
    // The key may be absent, or present with a null pointer; both mean that no index field is
    // needed.
    if (indexFeld == nullptr || *indexFeld == nullptr) {
        return {};
    }
    const std::string& path = rules::valueOf(**indexFeld, keys::feld::pfadName);
    // The index field shares the indices of its containers, which are one fewer than the slashes
    // in its path. For "/A/B/c" the first two indices of `id` are taken over, and the last becomes
    // 1. An `id` with fewer indices makes `indexFieldInstance` throw.
    return block_.getWert(indexFieldInstance(path, id.getIndices(), util::countChar(path, '/') - 1));
}

}  // namespace tavo::zeb2
