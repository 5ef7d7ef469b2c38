#include "rules/meta/adapters/ebilanz_identifier.h"

#include <tuple>

#include "rules/meta/adapters/ersatzzeichen.h"

namespace varnekrules_54_0 {
namespace {

std::tuple<const std::string&, const std::vector<int>&, int> sortKey(const IIdentifier& identifier) {
    return {identifier.getName(), identifier.getIndices(), identifier.getUsbNr()};
}

}  // namespace

EBilanzExternalIdentifier::EBilanzExternalIdentifier(const IIdentifier& source)
    : name_(toPunktDoppelpunkt(source.getName())), indices_(source.getIndices()), usbNr_(source.getUsbNr()) {}

std::unique_ptr<IIdentifier> EBilanzExternalIdentifier::clone() const {
    return std::make_unique<EBilanzExternalIdentifier>(*this);
}

bool EBilanzExternalIdentifier::equals(const IIdentifier& other) const {
    return sortKey(*this) == sortKey(other);
}

bool EBilanzExternalIdentifier::operator<(const IIdentifier& other) const {
    return sortKey(*this) < sortKey(other);
}

EBilanzIdentifier::EBilanzIdentifier(const IIdentifier& source)
    : name_(toErsatzzeichen(source.getName())), external_(source) {}

std::unique_ptr<IIdentifier> EBilanzIdentifier::clone() const {
    return std::make_unique<EBilanzIdentifier>(*this);
}

bool EBilanzIdentifier::equals(const IIdentifier& other) const {
    return sortKey(*this) == sortKey(other);
}

bool EBilanzIdentifier::operator<(const IIdentifier& other) const {
    return sortKey(*this) < sortKey(other);
}

const EBilanzIdentifier& toEBilanzIdentifier(const IIdentifier& identifier, EBilanzIdentifierCache& cache) {
    if (const auto* translated = dynamic_cast<const EBilanzIdentifier*>(&identifier)) {
        return *translated;
    }
    return cache.try_emplace(EBilanzExternalIdentifier(identifier), identifier).first->second;
}

const EBilanzExternalIdentifier& externalOf(const IIdentifier& identifier, EBilanzIdentifierCache& cache) {
    return toEBilanzIdentifier(identifier, cache).external();
}

}  // namespace varnekrules_54_0
