#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/meta/meta_data_validierung.h"

namespace varnekrules_54_0 {

/// Finds the instances of repeated groups that are addressed by key, that is by the value of their index field.
///
/// A key is unique within one instance of the enclosing groups, whose indices are called the *prefix* here.
class IndexFeldIndex {
public:
    /// The group index by key.
    using Keys = std::map<std::string, int, std::less<>>;

    explicit IndexFeldIndex(const IMetaDataValidierung& meta);

    /// Takes note of a stored field or group. `feld` is what `findFeldEindeutig` finds for its name: null for a group.
    /// `innermost` is the field's container, or the group. Of two equal keys the later one counts.
    void addValue(const IndexVector& indices, const FeldInfo* feld, const ContainerInfo& innermost,
                  std::string_view internalText);

    /// Null when no instance of the group has a key.
    const Keys* findKeys(std::string_view groupPath, const IndexVector& prefix) const;
    /// `notAvailableIndex` when no instance has the key.
    int indexOfKey(std::string_view groupPath, const IndexVector& prefix, std::string_view key) const;
    /// For a number field, one spelling per number: "007" is "7" and "-12,50" is "-12,5". Other keys stay as they are.
    std::string normaliseKey(std::string_view uniqueName, std::string_view text) const;

    /// Notes that a value of an index field was refused, which casts doubt on every missing key under its prefix.
    void markInvalid(const RtInternalIdentifier& indexField);
    bool isInvalid(const RtInternalIdentifier& indexField) const;

    /// The index fields that are to get their default value: those that have one and are not explicitly mandatory, in
    /// groups that occur once and without a key. To be asked once, after the last value of the input.
    std::set<RtInternalIdentifier> computeDefaults();
    /// The default value in internal form; empty when there is none.
    std::string_view defaultValueTextOf(std::string_view uniqueName) const;

private:
    /// A name that the metadata own, and a prefix.
    using Scope = std::pair<std::string_view, IndexVector>;

    void registerKey(const FeldInfo& indexField, const IndexVector& indices, std::string_view internalText);
    void registerGroupInstances(const ContainerInfo* innermost, const IndexVector& indices);
    bool hasDefaultValue(std::string_view uniqueName) const { return !defaultValueTextOf(uniqueName).empty(); }
    /// The unique name of the group's index field; empty when it has none or several.
    std::string_view singleIndexFieldOf(std::string_view groupPath) const;

    const IMetaDataValidierung& meta_;
    bool hatIndexFields_;
    std::map<Scope, Keys> keys_;                     ///< By group path.
    std::map<Scope, std::set<int>> groupInstances_;  ///< By unique name of the index field.
    std::set<Scope> invalidKeyPrefixes_;             ///< By unique name of the index field.
};

}  // namespace varnekrules_54_0
