/*
 * Turns the findings of the rule runtime into entries of the host's result collection. Each
 * finding becomes an entry with its position, context values and texts, and is counted once the
 * host has accepted it. All deliveries run through `deliver`, which remembers the first failure so
 * that `rethrowHostFailure` can raise it later in its original form.
 */
#include "tavozeb2/adapters/zeb_ergebnis_adapter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "rules/base/exceptions.h"
#include "rules/meta/getters.h"
#include "tavozeb2/identifiers/field_labels.h"
#include "tavozeb2/identifiers/zeb_identifier.h"
#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {
namespace {

namespace keys = rules::keys;

// A missing entry counts as false.
bool identifiesFieldsByPath(const rules::IMetaDatenartVZApp& meta) {
    const bool* q47 = rules::findValue(meta, keys::datenart::q47dv);
    return q47 != nullptr && *q47;
}

/// The steps of a path above its field.
std::vector<std::string> groupNames(std::string_view path) {
    // For "/a/b/feld" this leaves "a" and "b": the empty step before the first slash is erased,
    // then the field's own name is removed.
    std::vector<std::string> names = util::utf8str::split(path, "/");
    std::erase(names, "");
    if (!names.empty()) {
        names.pop_back();
    }
    return names;
}

const rules::IMetaContainer* findByName(const rules::ContainerList* containers, std::string_view name) {
    // A group without subgroups may have no list at all; the search then ends as if the name were
    // unknown.
    if (containers == nullptr) {
        return nullptr;
    }
    const auto found =
        std::ranges::find_if(*containers, [name](const auto* group) { return group->getName() == name; });
    return found != containers->end() ? *found : nullptr;
}

/// The instance of an index field in the group instance that holds `feld`.
ZEBIdentifier indexFeldAround(const rules::IIdentifier& feld, const rules::IMetaFeld& indexFeld) {
    const std::string& path = rules::valueOf(indexFeld, keys::feld::pfadName);
    std::vector<int> indices = feld.getIndices();
    // Keeps only as many indices as the path has slashes, and never adds any. For the path
    // "/a/b/idx" and the indices 1, 2, 3, 4 this leaves 1, 2, 3; setting the last to 1 then gives
    // 1, 2, 1, the first index field in the same group instance.
    indices.resize(std::min<std::size_t>(indices.size(), std::ranges::count(path, '/')));
    if (!indices.empty()) {
        indices.back() = 1;
    }
    return {path, std::move(indices)};
}

void appendIndexValues(const rules::IMetaContainer& group, const rules::IIdentifier& feld, const rules::IDaten& daten,
                       iface::TextPairs& kontexte) {
    const auto* indexFelder = rules::findValue(group, keys::container::indexFields);
    // Both the entry itself and the pointer stored in it can be null.
    if (indexFelder == nullptr || *indexFelder == nullptr) {
        return;
    }
    for (const rules::IMetaFeld* indexFeld : **indexFelder) {
        const std::string& label = rules::valueOf(*indexFeld, keys::feld::name);
        // A value from the data wins over the default of the definition. With neither, the field
        // adds no pair.
        if (std::string wert = daten.getWert(indexFeldAround(feld, *indexFeld)); !wert.empty()) {
            kontexte.emplace_back(label, std::move(wert));
        } else if (const std::string* standard = rules::findValue(*indexFeld, keys::feld::sValue)) {
            kontexte.emplace_back(label, *standard);
        }
    }
}

}  // namespace

// Both flags are read once here, outside `deliver`, so an exception from the header leaves the
// constructor unwrapped and is not remembered.
ZebErgebnisAdapter::ZebErgebnisAdapter(const iface::ITransferHeader& header, const IDatenblock& daten,
                                       const rules::IMetaDatenartVZApp& meta, iface::IResultCollection& results)
    : q47Datenart_(identifiesFieldsByPath(meta)),
      testfall_(header.isTestfall()),
      daten_(daten),
      meta_(meta),
      results_(results) {}

// Runs one delivery and wraps whatever it throws for the runtime. Failures raised while the entry
// is being built, such as a missing entry object, are treated the same way.
template <typename Delivery>
void ZebErgebnisAdapter::deliver(const Delivery& delivery) {
    try {
        delivery();
    } catch (...) {
        // Only the first failure is kept, so a later one cannot hide the cause.
        if (!hostFailure_) {
            hostFailure_ = std::current_exception();
        }
        throw rules::CallerFailure(std::current_exception());
    }
}

void ZebErgebnisAdapter::addHinweis(const std::string& regel, const std::string& regelId,
                                    const rules::IIdentifier& feld, const std::string& text) {
    // The entry is a temporary and is destroyed at the end of this statement.
    deliver([&] { results_.addHinweis(*createEntry(regel, regelId, feld, text)); });
    // Reached only after a successful delivery, so a failed one is not counted.
    ++anzahlHinweise_;
}

void ZebErgebnisAdapter::addFehler(const std::string& regel, const std::string& regelId, const rules::IIdentifier& feld,
                                   const std::string& text) {
    // A dropped error is neither built nor counted.
    if (!isDropped(regelId)) {
        deliver([&] { results_.addFehler(*createEntry(regel, regelId, feld, text)); });
        ++anzahlFehler_;
    }
}

void ZebErgebnisAdapter::addResultEntry(const iface::IResultEntry& entry) {
    // The rule id is read inside the delivery, so an exception from the entry's getter is
    // remembered as well.
    deliver([&] {
        if (!isDropped(entry.getRegelId())) {
            results_.addFehler(entry);
            ++anzahlFehler_;
        }
    });
}

void ZebErgebnisAdapter::rethrowHostFailure() const {
    // Does nothing when all deliveries succeeded. The failure is not cleared, so a second call
    // throws it again.
    if (hostFailure_) {
        std::rethrow_exception(hostFailure_);
    }
}

// Walks down from the top-level groups along the field's path and gathers the index values of each
// group, outermost first.
iface::TextPairs ZebErgebnisAdapter::collectKontextListe(const rules::IIdentifier& feld) const {
    iface::TextPairs kontexte;
    const rules::ContainerList* groups = rules::findValue(meta_, keys::datenart::containerListe);
    for (const std::string& name : groupNames(feld.getName())) {
        const rules::IMetaContainer* group = findByName(groups, name);
        if (group == nullptr) {
            // Deeper names cannot be resolved without this group; the pairs gathered so far are
            // still returned.
            break;
        }
        appendIndexValues(*group, feld, daten_, kontexte);
        groups = rules::findValue(*group, keys::container::containerListe);
    }
    return kontexte;
}

// Applies to errors only: `addHinweis` does not ask, so hints of this rule are delivered for test
// cases too.
bool ZebErgebnisAdapter::isDropped(std::string_view regelId) const {
    return testfall_ && regelId == "testIDNummer";
}

std::unique_ptr<iface::IResultEntry> ZebErgebnisAdapter::createEntry(std::string_view regel, std::string_view regelId,
                                                                     const rules::IIdentifier& feld,
                                                                     std::string_view text) const {
    std::unique_ptr<iface::IResultEntry> entry = results_.createResult();
    // Tested first, as everything below writes through the pointer.
    if (!entry) {
        throw std::runtime_error("Die Ergebnisliste des Hosts hat keinen Eintrag angelegt");
    }
    entry->setNutzdatenTicket(daten_.getNutzdatenTicket());
    describePosition(feld, *entry);
    entry->setKontextListe(collectKontextListe(feld));
    entry->setRegelname(regel);
    entry->setRegelId(regelId);
    entry->setText(text);
    return entry;
}

void ZebErgebnisAdapter::describePosition(const rules::IIdentifier& feld, iface::IResultEntry& entry) const {
    // The indices are checked before use: `back()` and `front()` below need at least one.
    ZEBIdentifier::checkIndices(feld.getIndices());
    // Some kinds of data name the field by its full path with indices, the others by the last step
    // alone.
    entry.setFeldId(isQ47Datenart() ? buildIndexedPath(feld) : std::string(lastPathSegment(feld)));
    // The last index becomes the line and the first the running number: for 2, 5 the line is "5"
    // and the running number comes from 2. With a single index both come from the same value.
    entry.setZeile(std::to_string(feld.getIndices().back()));
    entry.setLfdNummer(indexText(feld.getIndices().front()));
    if (feld.getUsbNr() != rules::noUsb) {
        entry.setUsbNummer(usbNrText(feld.getUsbNr()));
    }
    // Private identifiers are an optional ability of the data block; the cast gives null for a
    // block without it, and the entry goes without one.
    if (const auto* kennnummern = dynamic_cast<const IPrivateKennnummern*>(&daten_)) {
        entry.setPrivateKennnummer(kennnummern->getPrivateKennnummer(feld));
    }
    if (const rules::IMetaFeld* metaFeld = rules::findFeld(meta_, feld.getName())) {
        const std::string& zeile = rules::valueOf(*metaFeld, keys::feld::vordruckZeilennummer);
        // An empty text or "0" leaves the entry's form line number unset.
        if (!zeile.empty() && zeile != "0") {
            entry.setVordruckZeilennummer(zeile);
        }
    }
}

}  // namespace tavo::zeb2
