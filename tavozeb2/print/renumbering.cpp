/*
 * Renumbers the instances of repeated containers so that their indices follow the order of an
 * index field's values. A table built from the metadata and the block gives each ordered container
 * its index field and the ordinals of the values. Default index values are then added to the
 * block, and last all identifiers are rewritten with the help of the table. The order matters: the
 * ordinals come from the block as it was before the defaults went in, and the rewriting looks up
 * index values under the old indices.
 */
#include "tavozeb2/print/renumbering.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "rules/meta/getters.h"
#include "tavozeb2/diagnostics/log.h"
#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {
namespace {

namespace keys = rules::keys;

/// How the instances of one container are ordered.
struct IndexFeldInfo {
    std::string indexFeldPfad;
    // Number of slashes in the container's path, which is also the number of indices down to it: 2
    // for "/A/B", whose own index is thus at position 1.
    std::size_t containerDepth = 0;
    std::string defaultValue{};
    // Position of each index value in print order, counted from 1. Gaps can occur, see
    // `addIndexFeld`.
    std::map<std::string, int> ordinals{};
    int lastOrdinal = 0;

    ZEBIdentifier indexFeldOf(const ZEBIdentifier& value) const {
        return indexFieldInstance(indexFeldPfad, value.getIndices(), containerDepth);
    }

    /// Instances without an ordinal follow all others in their old order, so that none displaces another.
    int newIndex(const std::string& indexValue, int oldIndex) const {
        const auto ordinal = ordinals.find(indexValue);
        // With `lastOrdinal` 3, an instance without an ordinal moves from index 2 to 5.
        return ordinal != ordinals.end() ? ordinal->second : lastOrdinal + oldIndex;
    }
};

/// By container path.
using ContainerIndexTable = std::map<std::string, IndexFeldInfo, std::less<>>;

// Collects the field's values from all its instances, whatever their parents, so a value can occur
// several times.
std::vector<std::string> sortedValues(const ZEBDaten& block, const std::string& path, bool numeric) {
    std::vector<std::pair<std::int64_t, std::string>> entries;
    for (const auto& [identifier, wert] : block.getWerte()) {
        if (identifier.getName() == path) {
            entries.emplace_back(numeric ? util::lexicalCast<std::int64_t>(wert) : 0, wert);
        }
    }
    // Numbers are compared as such, which puts "9" before "10"; as text "10" would come first.
    // Equal numbers in different spelling, such as "1" and "01", keep the order they have in the
    // block.
    std::ranges::stable_sort(
        entries, [numeric](const auto& a, const auto& b) { return numeric ? a.first < b.first : a.second < b.second; });
    std::vector<std::string> values(entries.size());
    std::ranges::transform(entries, values.begin(), [](auto& entry) { return std::move(entry.second); });
    return values;
}

/// The values of an index field in print order; nothing for an enumeration that does not list its values.
std::optional<std::vector<std::string>> orderedValues(const ZEBDaten& block, const rules::IMetaFeld& indexFeld) {
    const std::string& feldtyp = rules::valueOf(indexFeld, keys::feld::feldtyp);
    // An enumeration takes its order from the metadata, whether or not the values occur; other
    // types are ordered by what the block holds.
    if (feldtyp != rules::feldtyp::enumeration) {
        return sortedValues(block, rules::valueOf(indexFeld, keys::feld::pfadName), feldtyp == rules::feldtyp::zahl);
    }
    const auto* values = rules::findValue(indexFeld, keys::feld::enumerationWerte);
    return values != nullptr ? std::optional(*values) : std::nullopt;
}

void addIndexFeld(ContainerIndexTable& table, const std::string& containerPath, const rules::IMetaFeld& indexFeld,
                  const ZEBDaten& block) {
    const auto values = orderedValues(block, indexFeld);
    // Without an entry in the table the container's instances keep their old indices.
    if (!values) {
        return;
    }
    IndexFeldInfo info{rules::valueOf(indexFeld, keys::feld::pfadName), util::countChar(containerPath, '/')};
    if (const std::string* sValue = rules::findValue(indexFeld, keys::feld::sValue)) {
        info.defaultValue = *sValue;
    }
    for (const std::string& value : *values) {
        // The counter goes up for duplicates too, while `emplace` keeps the first ordinal. The
        // values "a", "a", "b" give "a" 1 and "b" 3, and `lastOrdinal` is 3, so it is never below
        // an ordinal in use.
        info.ordinals.emplace(value, ++info.lastOrdinal);
    }
    table.emplace(containerPath, std::move(info));
}

/// Enters the container `path` and all below it.
void addContainerIndexInfo(ContainerIndexTable& table, const std::string& path, const ZEBDaten& block,
                           const rules::IMetaDatenartVZApp& meta) {
    const rules::IMetaContainer* container = rules::findContainer(meta, path);
    if (container == nullptr) {
        return logError("Unerwarteter Fehler: MetaContainer für Kontext ", path, " ist NULL.");
    }
    const rules::FeldList* indexFields = rules::valueOf(*container, keys::container::indexFields);
    if (indexFields != nullptr && !indexFields->empty()) {
        // Only the first index field determines the order. A container without one gets no entry,
        // but its children are still visited.
        addIndexFeld(table, path, *indexFields->front(), block);
    }
    for (const rules::IMetaContainer* child : rules::valueOf(*container, keys::container::containerListe)) {
        if (child == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer in Kontext ", path, " ist NULL.");
        } else {
            addContainerIndexInfo(table, rules::valueOf(*child, keys::container::pfadName), block, meta);
        }
    }
}

ContainerIndexTable buildContainerIndexTable(const ZEBDaten& block, const rules::IMetaDatenartVZApp& meta) {
    ContainerIndexTable table;
    const rules::ContainerList& forms = rules::valueOf(meta, keys::datenart::containerListe);
    for (std::size_t i = 0; i < forms.size(); ++i) {
        if (forms[i] == nullptr) {
            logError("Unerwarteter Fehler: MetaContainer[", i, "] ist NULL.");
        } else {
            addContainerIndexInfo(table, rules::valueOf(*forms[i], keys::container::pfadName), block, meta);
        }
    }
    return table;
}

/// The entries of the containers around a field, outermost first.
std::vector<const IndexFeldInfo*> enclosingEntries(const ContainerIndexTable& table, std::string_view path) {
    std::vector<const IndexFeldInfo*> entries;
    for (auto slash = path.find('/', 1); slash != std::string_view::npos; slash = path.find('/', slash + 1)) {
        if (const auto entry = table.find(path.substr(0, slash)); entry != table.end()) {
            entries.push_back(&entry->second);
        }
    }
    return entries;
}

void fillDefaultIndexValues(ZEBDaten& block, const ContainerIndexTable& table) {
    // The defaults are gathered in a map of their own, because inserting into the block's values
    // while looping over them could disturb the iteration. Many fields of one instance lead to the
    // same index field, and the map holds it once.
    ValueMap defaults = block.getWerte().emptyLike();
    for (const auto& [identifier, wert] : block.getWerte()) {
        for (const IndexFeldInfo* info : enclosingEntries(table, identifier.getName())) {
            if (!info->defaultValue.empty()) {
                defaults.emplace(info->indexFeldOf(identifier), info->defaultValue);
            }
        }
    }
    // Whether the index field already has a value was not looked at above, so that case is left to
    // `insertWert`.
    for (const auto& [identifier, wert] : defaults) {
        block.insertWert(identifier, wert);
    }
}

/// `indexValue` is that of the innermost index field around the value.
int usbNumber(const rules::IMetaFeld* feld, const std::string& indexValue, const std::vector<int>& indices) {
    const int* level = feld != nullptr ? rules::findValue(*feld, keys::feld::hierarchyLevel4UsbMapping) : nullptr;
    if (level == nullptr || *level < 0) {
        return rules::noUsb;
    }
    return indexValue.empty() ? indices.at(*level) : util::lexicalCastOrDefault(indexValue, rules::noUsb);
}

// Changes only the indices of containers that have an entry in the table; the others are copied.
// If instance 1 has the index value "10" and instance 2 has "9", numeric order swaps them: "9" has
// ordinal 1 and "10" ordinal 2.
ZEBIdentifier renumbered(const ZEBIdentifier& identifier, const ZEBDaten& block, const ContainerIndexTable& table,
                         const rules::IMetaDatenartVZApp& meta) {
    const std::string& path = identifier.getName();
    std::vector<int> indices = identifier.getIndices();
    std::string indexValue;
    for (const IndexFeldInfo* info : enclosingEntries(table, path)) {
        // The lookup goes through the unchanged `identifier`, since the block still holds its
        // values under the old indices. Each round overwrites `indexValue`, which leaves the
        // innermost one for `usbNumber`, even if it is empty.
        indexValue = block.getWert(info->indexFeldOf(identifier));
        int& index = indices.at(info->containerDepth - 1);
        index = info->newIndex(indexValue, index);
    }
    // Computed in a statement of its own, because the return moves `indices` away.
    const int usbNr = usbNumber(rules::findFeld(meta, path), indexValue, indices);
    return {path, std::move(indices), usbNr};
}

void reindexValues(ZEBDaten& block, const ContainerIndexTable& table, const rules::IMetaDatenartVZApp& meta) {
    ValueMap werte = block.getWerte().emptyLike();
    // Copied and then cleared, so that whatever it holds besides the reference ids is kept. Only
    // ids whose identifier has a value in the block are entered again.
    ZEBRabeDaten rabeDaten = block.getRabeDaten();
    rabeDaten.clearReferenzIds();
    for (const auto& [identifier, wert] : block.getWerte()) {
        ZEBIdentifier target = renumbered(identifier, block, table, meta);
        if (std::string referenzId = block.getRabeDaten().getReferenzId(identifier); !referenzId.empty()) {
            rabeDaten.addReferenzId(target, std::move(referenzId));
        }
        werte.emplace(target, wert);
    }
    // Both results replace the old data only after the loop, because `renumbered` and the
    // reference lookup read the block under the old identifiers until then.
    block.setWerte(std::move(werte));
    block.setRabeDaten(std::move(rabeDaten));
}

}  // namespace

void renumberInstances(ZEBDaten& block, const rules::IMetaDatenartVZApp& meta) {
    const ContainerIndexTable table = buildContainerIndexTable(block, meta);
    // When no container has a usable index field, the block is left untouched, without defaults or
    // new USB numbers.
    if (!table.empty()) {
        fillDefaultIndexValues(block, table);
        reindexValues(block, table, meta);
    }
}

// Takes the first `sharedLevels` indices and fills up with 1 to one index per slash in `path`. For
// "/A/B/c", indices {4, 2, 3} and two shared levels the result is {4, 2, 1}.
ZEBIdentifier indexFieldInstance(const std::string& path, std::span<const int> indices, std::size_t sharedLevels) {
    // Without this check the copy below would read past the end of `indices`.
    if (indices.size() < sharedLevels) {
        throw std::out_of_range("Zu wenige Indizes fuer das Indexfeld " + path);
    }
    std::vector<int> own(indices.begin(), indices.begin() + sharedLevels);
    own.resize(util::countChar(path, '/'), 1);
    return {path, std::move(own)};
}

}  // namespace tavo::zeb2
