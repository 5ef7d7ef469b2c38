#include "rules/meta/model/meta_container.h"

#include <functional>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"
#include "rules/meta/getters.h"

namespace varnekrules_54_0 {
namespace {

const KeyTable& containerKeys() {
    namespace key = keys::container;
    static const KeyTable keyTable(
        makeKeySet({key::name, key::pfadName, key::containerListe, key::felderListe, key::maxIndices, key::maxIndex,
                    key::maxUSB, key::usbIndexFeld, key::indexFields, key::annotation}));
    return keyTable;
}

}  // namespace

MetaContainer::MetaContainer(const MetaContainerDefinition& definition, const MetaContainer* parent)
    : entity_(containerKeys()) {
    const bool hasUSB = definition.maxUSB != -1;
    info_.pfadName = definition.pfadName;
    info_.pfadNameHash = std::hash<std::string>()(info_.pfadName);
    if (parent != nullptr) {
        info_.parent = &parent->info_;
        info_.maxUSB = parent->info_.maxUSB;
    } else {
        info_.maxUSB = hasUSB ? definition.maxUSB : noUsb;
    }
    if (!definition.indexFields.empty()) {
        indexFieldNames_ = split(definition.indexFields, ',');
    }

    entity_.setWert(keys::container::name, std::string(lastPathSegment(definition.pfadName)));
    entity_.setWert(keys::container::pfadName, info_.pfadName);
    if (definition.maxIndex != 0) {
        entity_.setWert(keys::container::maxIndex, definition.maxIndex);
    }
    if (hasUSB) {
        entity_.setWert(keys::container::maxUSB, definition.maxUSB);
    }
    entity_.setWert(keys::container::usbIndexFeld, nullptr);
    entity_.setWert(keys::container::indexFields, &info_.indexFields);
    entity_.setAnnotationen(definition.annotations);
    setzeMaxIndices(parent, definition.maxIndex);
}

void MetaContainer::setzeMaxIndices(const MetaContainer* parent, int maxIndex) {
    if (parent != nullptr) {
        info_.maxIndices = parent->info_.maxIndices;
    }
    info_.maxIndices.push_back(maxIndex);
    entity_.setWert(keys::container::maxIndices, info_.maxIndices);
}

const std::string& MetaContainer::getName() const {
    return valueOf(entity_, keys::container::name);
}

boost::any MetaContainer::getWertParams(std::string_view key, const std::vector<boost::any>& params) const {
    return key == keys::container::annotation ? entity_.getAnnotation(params) : getWert(key);
}

void MetaContainer::addFeld(const IMetaFeld& feld, std::string_view pfadName) {
    felder_.push_back(&feld);
    if (indexOf(indexFieldNames_, lastPathSegment(pfadName)) >= 0 || indexOf(indexFieldNames_, pfadName) >= 0) {
        info_.indexFields.push_back(&feld);
    }
}

void MetaContainer::setzeListen() {
    entity_.setWert(keys::container::containerListe, children_);
    entity_.setWert(keys::container::felderListe, felder_);
}

}  // namespace varnekrules_54_0
