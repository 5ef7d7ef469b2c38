#include "rules/engine/store/usb_nummerierung.h"

#include <algorithm>

#include "rules/base/text/field_path.h"
#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

constexpr bool isRenumbered(int usb) {
    return usb != anyIndex && usb != noUsb;
}

template <typename Map>
int valueOr(const Map& map, const typename Map::key_type& key, int fallback) {
    const auto found = map.find(key);
    return found != map.end() ? found->second : fallback;
}

}  // namespace

UsbNummerierung::UsbNummerierung(const IMetaDataValidierung& meta) : meta_(meta), keyed_(hatUSBIndexFeldNamen(meta)) {}

void UsbNummerierung::registerUsb(const RtInternalIdentifier& identifier, std::string_view internalText) {
    if (!keyed_) {
        runningNumberOf(identifier.getUsbNr());
        return;
    }
    if (!isUsbIndexField(identifier.getName())) {
        return;
    }
    const FormInstance form = formInstanceOf(identifier);
    const int number = parseInt(internalText);
    if (isNumberTaken(form, number)) {
        usbIndexFieldsIncomplete_ = true;
    } else {
        assign(form, identifier.getUsbNr(), runningNumberOf(number));
    }
}

int UsbNummerierung::toInternal(const RtInternalIdentifier& identifier) {
    const int usb = identifier.getUsbNr();
    if (!isRenumbered(usb) || meta_.getMaxUSB(identifier.getName()) == noUsb) {
        return usb;
    }
    if (!keyed_) {
        return runningNumberOf(usb);
    }
    FormInstance form = formInstanceOf(identifier);
    if (form.second == anyIndex) {
        form.second = 1;
    }
    return internalNumberOf(form, usb);
}

std::set<RtInternalIdentifier> UsbNummerierung::internaliseAll(const std::set<RtInternalIdentifier>& identifiers) {
    std::set<RtInternalIdentifier> result;
    for (RtInternalIdentifier identifier : identifiers) {
        identifier.setUsbNr(toInternal(identifier));
        result.insert(std::move(identifier));
    }
    return result;
}

int UsbNummerierung::toExternal(const RtInternalIdentifier& identifier) const {
    const int usb = identifier.getUsbNr();
    if (!isRenumbered(usb)) {
        return usb;
    }
    return keyed_ ? valueOr(inputNumbers_, {formInstanceOf(identifier), usb}, 1) : valueOr(toExt_, usb, 1);
}

std::string UsbNummerierung::externalUsbText(int internalNumber) const {
    return intToString(valueOr(toExt_, internalNumber, 0));
}

UsbNummerierung::FormInstance UsbNummerierung::formInstanceOf(const RtInternalIdentifier& identifier) const {
    return {firstPathSegment(meta_.getPfadName(identifier.getName())), identifier.getIndices().at(0)};
}

bool UsbNummerierung::isUsbIndexField(std::string_view uniqueName) const {
    const std::vector<std::string>& names = meta_.getUSBIndexFeldNamen();
    return std::ranges::find(names, uniqueName) != names.end();
}

bool UsbNummerierung::isNumberTaken(const FormInstance& form, int number) const {
    const auto found = toInt_.find(number);
    return found != toInt_.end() && inputNumbers_.contains({form, found->second});
}

int UsbNummerierung::runningNumberOf(int number) {
    const auto [entry, isNew] = toInt_.try_emplace(number, counter_ + 1);
    if (isNew) {
        toExt_[++counter_] = number;
    }
    return entry->second;
}

void UsbNummerierung::assign(const FormInstance& form, int usb, int internalNumber) {
    inputNumbers_[{form, internalNumber}] = usb;
    internalNumbers_[{form, usb}] = internalNumber;
}

int UsbNummerierung::internalNumberOf(const FormInstance& form, int usb) {
    if (const auto found = internalNumbers_.find({form, usb}); found != internalNumbers_.end()) {
        return found->second;
    }
    usbIndexFieldsIncomplete_ = true;
    assign(form, usb, ++counter_);
    return counter_;
}

}  // namespace varnekrules_54_0
