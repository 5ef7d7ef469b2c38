#pragma once

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "rules/meta/keys.h"
#include "rules/meta/meta_interfaces.h"
#include "rules/meta/model/definitions.h"

namespace varnekrules_54_0 {

/// The keys of one kind of entity: the set that each entity of the kind answers, and the place of each key in it.
class KeyTable {
public:
    explicit KeyTable(KeySet keys);
    KeyTable(const KeyTable&) = delete;
    KeyTable& operator=(const KeyTable&) = delete;

    const KeySet& keys() const { return keys_; }
    std::size_t size() const { return positions_.size(); }
    /// None for a key outside the set.
    std::optional<std::size_t> positionOf(std::string_view key) const;

private:
    KeySet keys_;
    std::unordered_map<std::string_view, std::size_t> positions_;  ///< Of views of the keys of the set.
};

/// The keys and values behind a root, a container or a field.
class MetaEntity final : public IMetaEntity {
public:
    /// The key table is shared by all entities of a kind and must outlive them.
    explicit MetaEntity(const KeyTable& keyTable) : keyTable_(keyTable), values_(keyTable.size()) {}

    const KeySet& getSchluessel() const override { return keyTable_.keys(); }
    const std::string& getName() const override;
    const boost::any& getWert(std::string_view key) const override;

    /// Replaces an earlier value. Throws SchluesselNichtDefiniertException for a key outside the set.
    template <typename T>
    void setWert(Key<T> key, std::type_identity_t<T> value) {
        slot(key) = std::move(value);
    }

    /// Sets "Annotation", unless the list is empty.
    void setAnnotationen(std::span<const AnnotationDefinition> annotations);

    /// The answer to "Annotation" with an annotation key as its parameter: the text, or an empty value.
    boost::any getAnnotation(const std::vector<boost::any>& params) const;

private:
    /// Throws SchluesselNichtDefiniertException for a key outside the set.
    std::size_t positionOf(std::string_view key) const;
    boost::any& slot(std::string_view key) { return values_[positionOf(key)]; }

    const KeyTable& keyTable_;
    /// By the place of their keys in the table; empty until set.
    std::vector<boost::any> values_;
};

KeySet makeKeySet(std::initializer_list<std::string_view> keys);

AnnotationMap leseAnnotationen(std::span<const AnnotationDefinition> annotations);

/// The text that a parameter of `getWertParams` holds. Throws std::runtime_error, naming `meaning`, for another type.
const std::string& textParameter(const boost::any& parameter, std::string_view meaning);

/// The annotation key that must be the only parameter. Throws std::runtime_error otherwise.
const std::string& annotationKeyOf(const std::vector<boost::any>& params);

}  // namespace varnekrules_54_0
