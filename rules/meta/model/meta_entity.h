#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "rules/meta/keys.h"
#include "rules/meta/meta_interfaces.h"
#include "rules/meta/model/definitions.h"

namespace varnekrules_54_0 {

/// The keys and values behind a root, a container or a field.
class MetaEntity final : public IMetaEntity {
public:
    /// The key set is shared by all entities of a kind and must outlive them.
    explicit MetaEntity(const KeySet& keySet);

    const KeySet& getSchluessel() const override { return keySet_; }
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
    using Entry = std::pair<std::string_view, boost::any>;

    /// Where the entry of a key of the set is. Throws SchluesselNichtDefiniertException for any other key.
    std::size_t positionOf(std::string_view key) const;
    boost::any& slot(std::string_view key) { return values_[positionOf(key)].second; }

    const KeySet& keySet_;
    /// One entry for each key of the set, in its order, and empty until the key is set. An entity has a few dozen keys
    /// at most, which a sorted vector holds in less room than a tree, and in which one search both checks a key and
    /// finds its value.
    std::vector<Entry> values_;
};

KeySet makeKeySet(std::initializer_list<std::string_view> keys);

AnnotationMap leseAnnotationen(std::span<const AnnotationDefinition> annotations);

/// The text that a parameter of `getWertParams` holds. Throws std::runtime_error, naming `meaning`, for another type.
const std::string& textParameter(const boost::any& parameter, std::string_view meaning);

/// The annotation key that must be the only parameter. Throws std::runtime_error otherwise.
const std::string& annotationKeyOf(const std::vector<boost::any>& params);

}  // namespace varnekrules_54_0
