#include "tavozeb2/data/kept_identifiers.h"

namespace tavo::zeb2 {

KeptIdentifiers& KeptIdentifiers::operator=(const KeptIdentifiers& other) {
    if (this != &other) {
        forgetValues();
    }
    return *this;
}

const ZEBIdentifier& KeptIdentifiers::of(const ValueMap::const_iterator& place) {
    if (store_ == nullptr) {
        store_ = std::make_unique<Store>();
    }
    if (const auto found = store_->byValue.find(place.address()); found != store_->byValue.end()) {
        return *found->second;
    }
    // Should the entry fail to be made, the identifier stays kept without a value, and is made anew next time.
    const ZEBIdentifier& identifier = store_->identifiers.emplace_back(place.identifier());
    store_->byValue.emplace(place.address(), &identifier);
    return identifier;
}

void KeptIdentifiers::forgetValues() {
    if (store_ != nullptr) {
        store_->byValue.clear();
    }
}

}  // namespace tavo::zeb2
