#include "rules/meta/adapters/ebilanz_meta_entities.h"

#include <utility>

#include "rules/meta/adapters/ebilanz_meta_datenart_vz_app.h"
#include "rules/meta/adapters/ersatzzeichen.h"
#include "rules/meta/getters.h"

namespace varnekrules_54_0 {

const boost::any& LazyName::get(const IMetaEntity& entity, Key<std::string> key) const {
    const std::lock_guard lock(mutex_);
    if (name_.empty()) {
        name_ = toPunktDoppelpunkt(valueOf(entity, key));
    }
    return name_;
}

EBilanzMetaContainer::EBilanzMetaContainer(const IMetaContainer& container, const EBilanzMetaDatenartVZApp& view)
    : container_(container) {
    const ContainerList* containers = findValue(container, keys::container::containerListe);
    containerListe_ = containers != nullptr ? view.wrapContainers(*containers) : ContainerList();

    const FeldList* felder = findValue(container, keys::container::felderListe);
    felderListe_ = felder != nullptr ? view.wrapFelder(*felder) : FeldList();

    if (const FeldList* indexFields = valueOf(container, keys::container::indexFields)) {
        indexFieldList_ = view.wrapFelder(*indexFields);
        indexFields_ = &std::as_const(indexFieldList_);
    }
}

const std::string& EBilanzMetaContainer::getName() const {
    return valueOf(*this, keys::container::name);
}

const boost::any& EBilanzMetaContainer::getWert(std::string_view key) const {
    if (key == keys::container::containerListe) {
        return containerListe_;
    }
    if (key == keys::container::felderListe) {
        return felderListe_;
    }
    if (key == keys::container::indexFields) {
        return indexFields_;
    }
    if (key == keys::container::name) {
        return name_.get(container_, keys::container::name);
    }
    if (key == keys::container::pfadName) {
        return pfadName_.get(container_, keys::container::pfadName);
    }
    return container_.getWert(key);
}

const std::string& EBilanzMetaFeld::getName() const {
    return valueOf(*this, keys::feld::name);
}

const boost::any& EBilanzMetaFeld::getWert(std::string_view key) const {
    if (key == keys::feld::name) {
        return name_.get(feld_, keys::feld::name);
    }
    if (key == keys::feld::uniqueName) {
        return uniqueName_.get(feld_, keys::feld::uniqueName);
    }
    if (key == keys::feld::pfadName) {
        return pfadName_.get(feld_, keys::feld::pfadName);
    }
    return feld_.getWert(key);
}

}  // namespace varnekrules_54_0
