/*
 * Stores the values of an entity in a vector whose slots are fixed by a key table shared by its
 * whole kind, so an entity carries no keys of its own. Reading and writing both go through
 * `positionOf`, which turns a key into a slot or throws. The free functions read annotation lists
 * and check the untyped parameters of `getWertParams`.
 */
#include "rules/meta/model/meta_entity.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "rules/meta/getters.h"

namespace varnekrules_54_0 {

KeyTable::KeyTable(KeySet keys) : keys_(std::move(keys)) {
    for (const std::string& key : keys_) {
        // The views point into `keys_`, not into the moved-from parameter, which is why the table
        // must not be copied.
        positions_.emplace(key, positions_.size());
    }
}

std::optional<std::size_t> KeyTable::positionOf(std::string_view key) const {
    const auto known = positions_.find(key);
    return known != positions_.end() ? std::optional(known->second) : std::nullopt;
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    return values_[positionOf(key)];
}

std::size_t MetaEntity::positionOf(std::string_view key) const {
    if (const std::optional<std::size_t> position = keyTable_.positionOf(key)) {
        return *position;
    }
    throw SchluesselNichtDefiniertException(key, *this);
}

void MetaEntity::setAnnotationen(std::span<const AnnotationDefinition> annotations) {
    if (!annotations.empty()) {
        setWert(keys::datenart::annotation, leseAnnotationen(annotations));
    }
}

boost::any MetaEntity::getAnnotation(const std::vector<boost::any>& params) const {
    // Checked first, so wrong parameters throw even for an entity without annotations.
    const std::string& annotationKey = annotationKeyOf(params);
    if (const AnnotationMap* annotations = findValue(*this, keys::datenart::annotation)) {
        if (const auto annotation = annotations->find(annotationKey); annotation != annotations->end()) {
            return annotation->second;
        }
    }
    return {};
}

KeySet makeKeySet(std::initializer_list<std::string_view> keys) {
    return {keys.begin(), keys.end()};
}

AnnotationMap leseAnnotationen(std::span<const AnnotationDefinition> annotations) {
    AnnotationMap texts;
    for (const auto& [key, value] : annotations) {
        // Of annotations with the same key, the last one stays.
        texts[std::string(key)] = value;
    }
    return texts;
}

const std::string& textParameter(const boost::any& parameter, std::string_view meaning) {
    // The pointer form answers null for another type, so a `const char*` is refused too. The
    // result refers into `parameter` and lives no longer than it.
    const auto* text = boost::any_cast<std::string>(&parameter);
    if (text == nullptr) {
        throw std::runtime_error("Falscher Datentyp fuer Parameter (erwartet: std::string als " + std::string(meaning) +
                                 ").");
    }
    return *text;
}

const std::string& annotationKeyOf(const std::vector<boost::any>& params) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der zusaetzlich zum Schluessel uebergebenen Parameter muss 1 sein");
    }
    return textParameter(params.front(), "Annotation key");
}

}  // namespace varnekrules_54_0
