#include "rules/meta/model/meta_entity.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/getters.h"

namespace varnekrules_54_0 {

MetaEntity::MetaEntity(const KeySet& keySet) : keySet_(keySet) {
    values_.reserve(keySet.size());
    for (const std::string& key : keySet) {
        values_.emplace_back(key, boost::any());
    }
}

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    return values_[positionOf(key)].second;
}

std::size_t MetaEntity::positionOf(std::string_view key) const {
    const auto entry = std::ranges::lower_bound(values_, key, {}, &Entry::first);
    if (entry == values_.end() || entry->first != key) {
        throw SchluesselNichtDefiniertException(key, *this);
    }
    return static_cast<std::size_t>(entry - values_.begin());
}

void MetaEntity::setAnnotationen(std::span<const AnnotationDefinition> annotations) {
    if (!annotations.empty()) {
        setWert(keys::datenart::annotation, leseAnnotationen(annotations));
    }
}

boost::any MetaEntity::getAnnotation(const std::vector<boost::any>& params) const {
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
        texts[std::string(key)] = value;
    }
    return texts;
}

const std::string& textParameter(const boost::any& parameter, std::string_view meaning) {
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
