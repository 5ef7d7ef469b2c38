#include "rules/meta/adapters/ebilanz_meta_datenart_vz_app.h"

#include <stdexcept>

#include "rules/meta/adapters/ersatzzeichen.h"
#include "rules/meta/getters.h"

namespace varnekrules_54_0 {
namespace {

/// The one parameter of a look-up, as the generated metadata spells it.
std::string generatedName(const std::vector<boost::any>& params) {
    if (params.size() != 1) {
        throw std::runtime_error("Anzahl der Parameter muss 1 sein");
    }
    return toErsatzzeichen(boost::any_cast<const std::string&>(params.front()));
}

}  // namespace

EBilanzMetaDatenartVZApp::EBilanzMetaDatenartVZApp(const IMetaDatenartVZApp& root) : root_(root) {
    if (const ContainerList* containers = findValue(root, keys::datenart::containerListe)) {
        containerListe_ = wrapContainers(*containers);
    }
}

const boost::any& EBilanzMetaDatenartVZApp::getWert(std::string_view key) const {
    return key == keys::datenart::containerListe ? containerListe_ : root_.getWert(key);
}

boost::any EBilanzMetaDatenartVZApp::getWertParams(std::string_view key, const std::vector<boost::any>& params) const {
    if (key == keys::datenart::metaFeld) {
        return wrapFeld(findFeld(root_, generatedName(params)));
    }
    if (key == keys::datenart::metaFeldEindeutig) {
        return wrapFeld(findFeldEindeutig(root_, generatedName(params)));
    }
    if (key == keys::datenart::metaContainer) {
        return wrapContainer(findContainer(root_, generatedName(params)));
    }
    return root_.getWertParams(key, params);
}

const IMetaContainer* EBilanzMetaDatenartVZApp::wrapContainer(const IMetaContainer* container) const {
    if (container == nullptr) {
        return nullptr;
    }
    const std::lock_guard lock(mutex_);
    std::unique_ptr<EBilanzMetaContainer>& wrapper = containerWrappers_[container];
    if (!wrapper) {
        wrapper = std::make_unique<EBilanzMetaContainer>(*container, *this);
    }
    return wrapper.get();
}

const IMetaFeld* EBilanzMetaDatenartVZApp::wrapFeld(const IMetaFeld* feld) const {
    if (feld == nullptr) {
        return nullptr;
    }
    const std::lock_guard lock(mutex_);
    return &feldWrappers_.try_emplace(feld, *feld).first->second;
}

ContainerList EBilanzMetaDatenartVZApp::wrapContainers(ContainerList containers) const {
    for (const IMetaContainer*& container : containers) {
        container = wrapContainer(container);
    }
    return containers;
}

FeldList EBilanzMetaDatenartVZApp::wrapFelder(FeldList felder) const {
    for (const IMetaFeld*& feld : felder) {
        feld = wrapFeld(feld);
    }
    return felder;
}

}  // namespace varnekrules_54_0
