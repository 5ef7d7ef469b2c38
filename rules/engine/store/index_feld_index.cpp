/*
 * Records, per enclosing instance, which key stands for which group index, which group instances
 * hold a value, and where a key was refused. `addValue` feeds the first two records and
 * `markInvalid` the third. `computeDefaults` sets the first two against each other to find groups
 * without a key, so it needs all values to be in. Keys pass through `normaliseKey` both when
 * stored and when sought, so that two spellings of one number meet.
 */
#include "rules/engine/store/index_feld_index.h"

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/meta/getters.h"

namespace varnekrules_54_0 {
namespace {

/// The indices of an index field without its Zeile and the index of its group.
IndexVector prefixOf(const IndexVector& indices) {
    // The last two entries are the group's index and the Zeile: {3, 2, 1} gives {3}, the group
    // index being 2.
    return indices.size() < 2 ? IndexVector() : sliceIndexVector(indices, 0, indices.size() - 2);
}

std::string normaliseNumber(std::string_view text, char decimalSeparator) {
    const bool negative = text.starts_with('-');
    // The sign is set aside first, as the zeros to strip stand behind it.
    std::string digits = trimLeft(text.substr(negative ? 1 : 0), "0");
    // Without a separator trailing zeros count, so "100" stays; "0,50" becomes ",5", which is a
    // spelling for comparison only.
    if (digits.find(decimalSeparator) != std::string::npos) {
        digits = trimRight(trimRight(digits, "0"), {&decimalSeparator, 1});
    }
    // Zero has lost all its digits by now, and its sign goes too: "-0,00" and "0" are the same
    // key.
    if (digits.empty()) {
        return "0";
    }
    return negative ? '-' + digits : digits;
}

}  // namespace

IndexFeldIndex::IndexFeldIndex(const IMetaDataValidierung& meta)
    : meta_(meta), hatIndexFields_(meta.hatIndexFields()) {}

void IndexFeldIndex::addValue(const IndexVector& indices, const FeldInfo* feld, const ContainerInfo& innermost,
                              std::string_view internalText) {
    if (feld != nullptr && feld->indexField) {
        registerKey(*feld, indices, internalText);
    }
    // Each stored value counts, not just index fields, since a group that has values but no key is
    // what `computeDefaults` looks for.
    if (hatIndexFields_) {
        registerGroupInstances(&innermost, indices);
    }
}

void IndexFeldIndex::registerKey(const FeldInfo& indexField, const IndexVector& indices,
                                 std::string_view internalText) {
    Keys& keys = keys_[{indexField.container->pfadName, prefixOf(indices)}];
    // With fewer than two indices the subtraction wraps around and `at` throws.
    keys[normaliseKey(indexField.uniqueName, internalText)] = indices.at(indices.size() - 2);
}

void IndexFeldIndex::registerGroupInstances(const ContainerInfo* innermost, const IndexVector& indices) {
    for (const ContainerInfo* group = innermost; group != nullptr; group = group->parent) {
        for (const IMetaFeld* indexField : group->indexFields) {
            // A group's own index stands at its path depth, behind those of its enclosing groups:
            // at depth 1, {3, 2, 1} notes instance 2 under {3}, the same prefix that `registerKey`
            // uses.
            const std::size_t level = pathDepth(group->pfadName);
            const Scope scope{valueOf(*indexField, keys::feld::uniqueName), sliceIndexVector(indices, 0, level)};
            groupInstances_[scope].insert(indices.at(level));
        }
    }
}

const IndexFeldIndex::Keys* IndexFeldIndex::findKeys(std::string_view groupPath, const IndexVector& prefix) const {
    const auto found = keys_.find({groupPath, prefix});
    return found != keys_.end() ? &found->second : nullptr;
}

int IndexFeldIndex::indexOfKey(std::string_view groupPath, const IndexVector& prefix, std::string_view key) const {
    const Keys* keys = findKeys(groupPath, prefix);
    if (keys == nullptr) {
        return notAvailableIndex;
    }
    const auto found = keys->find(normaliseKey(singleIndexFieldOf(groupPath), key));
    return found != keys->end() ? found->second : notAvailableIndex;
}

std::string_view IndexFeldIndex::singleIndexFieldOf(std::string_view groupPath) const {
    const FeldList& indexFields = meta_.getIndexFields(groupPath);
    if (indexFields.size() != 1) {
        return {};
    }
    return valueOf(*indexFields.front(), keys::feld::uniqueName);
}

std::string IndexFeldIndex::normaliseKey(std::string_view uniqueName, std::string_view text) const {
    if (text.empty() || !isZahlFeld(uniqueName, meta_)) {
        return std::string(text);
    }
    return normaliseNumber(text, meta_.getDezimalTrenner());
}

void IndexFeldIndex::markInvalid(const RtInternalIdentifier& indexField) {
    // The prefix leaves out the group's own index, so one refused key concerns all instances
    // beside it. The name is translated here, while `isInvalid` expects the unique name already.
    invalidKeyPrefixes_.emplace(meta_.getUniqueName(indexField.getName()), prefixOf(indexField.getIndices()));
}

bool IndexFeldIndex::isInvalid(const RtInternalIdentifier& indexField) const {
    return invalidKeyPrefixes_.contains({indexField.getName(), prefixOf(indexField.getIndices())});
}

std::set<RtInternalIdentifier> IndexFeldIndex::computeDefaults() {
    std::set<RtInternalIdentifier> defaults;
    // The exchange empties the record, so a second call finds no groups and returns an empty set.
    for (const auto& [scope, instances] : std::exchange(groupInstances_, {})) {
        const auto& [name, prefix] = scope;
        const bool hasNoKeys = findKeys(parentPath(meta_.getPfadName(name)), prefix) == nullptr;
        if (instances.size() == 1 && hasNoKeys && hasDefaultValue(name) && !meta_.isExplicitlyMandatory(name)) {
            IndexVector indices = prefix;
            // Instance 2 under {3} yields {3, 2, 1}: the prefix, the one instance, and Zeile 1.
            indices.insert(indices.end(), {*instances.begin(), 1});
            defaults.emplace(std::string(name), std::move(indices), noUsb);
        }
    }
    return defaults;
}

std::string_view IndexFeldIndex::defaultValueTextOf(std::string_view uniqueName) const {
    const IFormatDefinition* format = meta_.getFormatDefinition(uniqueName);
    const std::string* value = format != nullptr ? findValue(*format, keys::feld::sValue) : nullptr;
    return value != nullptr ? *value : std::string_view();
}

}  // namespace varnekrules_54_0
