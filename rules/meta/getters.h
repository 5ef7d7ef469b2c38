#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <boost/any.hpp>

#include "rules/meta/keys.h"
#include "rules/meta/meta_interfaces.h"

// Typed access to the metadata: the one place where its values come out of boost::any.
//
//     const std::string& path = valueOf(feld, keys::feld::pfadName);
//     if (const long* maxUsb = findValue(container, keys::container::maxUSB)) { ... }

namespace varnekrules_54_0 {

/// The value of a key of an entity or a format. Throws boost::bad_any_cast when the key is unset.
template <typename Entity, typename T>
const T& valueOf(const Entity& entity, Key<T> key) {
    return boost::any_cast<const T&>(entity.getWert(key));
}

/// The value of a key of an entity or a format, or null when it holds none of the key's type.
template <typename Entity, typename T>
const T* findValue(const Entity& entity, Key<T> key) {
    return boost::any_cast<T>(&entity.getWert(key));
}

/// What an entity answers for a key with one text as its parameter, unless it answers nothing of the key's type.
template <typename Entity, typename T>
std::optional<T> findValue(const Entity& entity, Key<T> key, std::string_view parameter) {
    boost::any answer = entity.getWertParams(key, {std::string(parameter)});
    T* value = boost::any_cast<T>(&answer);
    return value != nullptr ? std::optional<T>(std::move(*value)) : std::nullopt;
}

/// The field with a path (which begins with "/") or a unique name, or null.
inline const IMetaFeld* findFeld(const IMetaDatenartVZApp& root, std::string_view name) {
    return root.findeFeld(name);
}

/// The field with a unique name, or null.
inline const IMetaFeld* findFeldEindeutig(const IMetaDatenartVZApp& root, std::string_view uniqueName) {
    return findValue(root, keys::datenart::metaFeldEindeutig, uniqueName).value_or(nullptr);
}

/// The container with a path, or null.
inline const IMetaContainer* findContainer(const IMetaDatenartVZApp& root, std::string_view path) {
    return root.findeContainer(path);
}

/// The text (possibly empty) of an annotation of a root, a container or a field, if the entity carries it.
template <typename Entity>
std::optional<std::string> findAnnotation(const Entity& entity, std::string_view annotationKey) {
    return findValue(entity, Key<std::string>{keys::datenart::annotation}, annotationKey);
}

inline std::string getAnhaengeNamespace(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::anhaengeNamespace);
}

inline std::string getAnhaengeVersion(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::anhaengeVersion);
}

inline std::string getDVLNamespace(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::dvlNamespace);
}

inline std::string getQXMLRootElementName(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::qXMLRootElementName);
}

inline std::string getQXMLSchemaSpecificationVersion(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::qXMLSchemaSpecificationVersion);
}

inline bool isQXMLRootGroupLevelAsRoot(const IMetaDatenartVZApp& root) {
    return valueOf(root, keys::datenart::qXMLRootGroupLevelAsRoot);
}

/// Whether the field's values are left out of the standard XML.
inline bool isTransientField(const IMetaFeld& feld) {
    return valueOf(feld, keys::feld::transientField);
}

}  // namespace varnekrules_54_0
