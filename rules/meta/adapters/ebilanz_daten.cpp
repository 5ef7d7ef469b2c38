#include "rules/meta/adapters/ebilanz_daten.h"

#include <stdexcept>

namespace varnekrules_54_0 {

std::string EBilanzDaten::getWert(const IIdentifier& identifier) const {
    return daten_.getWert(externalOf(identifier, cache_));
}

std::string EBilanzDaten::getFeldbezeichnung(const IIdentifier& identifier) const {
    return daten_.getFeldbezeichnung(externalOf(identifier, cache_));
}

std::unique_ptr<IDatenIterator> EBilanzDaten::createIterator() const {
    return std::make_unique<EBilanzDatenIterator>(daten_.createIterator(), cache_);
}

void EBilanzDaten::addWert(const IIdentifier& /*identifier*/, std::string /*wert*/) {
    throw std::runtime_error("EBilanzDaten::addWert(): not allowed");
}

std::set<const IIdentifier*> EBilanzDaten::translateIdentifierSet(
    const std::set<const IIdentifier*>& identifiers) const {
    std::set<const IIdentifier*> translated;
    for (const IIdentifier* identifier : identifiers) {
        translated.insert(&toEBilanzIdentifier(*identifier, cache_));
    }
    return translated;
}

}  // namespace varnekrules_54_0
