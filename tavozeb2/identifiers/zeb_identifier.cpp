#include "tavozeb2/identifiers/zeb_identifier.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tavo::zeb2 {

ZEBIdentifier::ZEBIdentifier(std::string path, Levels levels)
    : path_(std::make_shared<const std::string>(std::move(path))),
      indices_(levels == Levels::OnePerStep ? std::ranges::count(*path_, '/') : 2, 1) {}

ZEBIdentifier::ZEBIdentifier(std::string path, std::vector<int> indices, int usbNr)
    : path_(std::make_shared<const std::string>(std::move(path))), indices_(std::move(indices)), usbNr_(usbNr) {
    checkIndices(indices_);
}

ZEBIdentifier::ZEBIdentifier(SharedPath path, std::span<const int> indices, int usbNr)
    : path_(std::move(path)), indices_(indices.begin(), indices.end()), usbNr_(usbNr) {
    checkIndices(indices_);
}

ZEBIdentifier::ZEBIdentifier(const rules::IIdentifier& other)
    : ZEBIdentifier(other.getName(), other.getIndices(), other.getUsbNr()) {}

ZEBIdentifier::ZEBIdentifier(const rules::IIdentifier* other) {
    if (other != nullptr) {
        assign(*other);
    }
}

void ZEBIdentifier::checkIndices(std::span<const int> indices) {
    if (indices.empty()) {
        throw std::invalid_argument("Es muss immer mindestens ein Index angegeben werden");
    }
}

std::unique_ptr<rules::IIdentifier> ZEBIdentifier::clone() const {
    return std::make_unique<ZEBIdentifier>(*this);
}

const ZEBIdentifier::SharedPath& ZEBIdentifier::emptyPath() {
    static const SharedPath empty = std::make_shared<const std::string>();
    return empty;
}

const std::string& ZEBIdentifier::getQualifier() const {
    static const std::string qualifier = "DEFAULT";
    return qualifier;
}

}  // namespace tavo::zeb2
