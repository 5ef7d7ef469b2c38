#include "rules/meta/model/meta_entity.h"

#include <algorithm>
#include <stdexcept>

#include "rules/meta/getters.h"

namespace varnekrules_54_0 {

const std::string& MetaEntity::getName() const {
    static const std::string name = "MetaEntity";
    return name;
}

const boost::any& MetaEntity::getWert(std::string_view key) const {
    static const boost::any unset;
    if (const auto value = lowerBound(key); value != values_.end() && value->first == key) {
        return value->second;
    }
    pruefeSchluessel(key);
    return unset;
}

std::vector<MetaEntity::Entry>::const_iterator MetaEntity::lowerBound(std::string_view key) const {
    return std::ranges::lower_bound(values_, key, {}, &Entry::first);
}

boost::any& MetaEntity::slot(std::string_view key) {
    const std::string& known = pruefeSchluessel(key);
    const auto position = values_.begin() + (lowerBound(known) - values_.cbegin());
    if (position != values_.end() && position->first == known) {
        return position->second;
    }
    return values_.emplace(position, known, boost::any())->second;
}

const std::string& MetaEntity::pruefeSchluessel(std::string_view key) const {
    const auto known = keySet_.find(key);
    if (known == keySet_.end()) {
        throw SchluesselNichtDefiniertException(key, *this);
    }
    return *known;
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
