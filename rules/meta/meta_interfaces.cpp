/*
 * Supplies the root's default look-ups, which unbox what getWertParams answers, and the exception
 * for an unknown key.
 */
#include "rules/meta/meta_interfaces.h"

#include "rules/meta/getters.h"

namespace varnekrules_54_0 {

// An answer of another type also becomes null, just like a missing field.
const IMetaFeld* IMetaDatenartVZApp::findeFeld(std::string_view name) const {
    return findValue(*this, keys::datenart::metaFeld, name).value_or(nullptr);
}

const IMetaContainer* IMetaDatenartVZApp::findeContainer(std::string_view path) const {
    return findValue(*this, keys::datenart::metaContainer, path).value_or(nullptr);
}

// The entity is kept by address only, so getEntity needs it to be still alive.
SchluesselNichtDefiniertException::SchluesselNichtDefiniertException(std::string_view key, const IMetaEntity& entity)
    : std::runtime_error("Unbekannter Schluessel '" + std::string(key) +
                         "' beim Zugriff auf die Metadatenschnittstelle."),
      key_(key),
      entity_(&entity) {}

}  // namespace varnekrules_54_0
