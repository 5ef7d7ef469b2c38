#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/meta/meta_data_validierung.h"

namespace varnekrules_54_0 {

/// Renumbers the sub-areas (USB) of a data block as 1, 2, 3, ... in the order of their first appearance, so that
/// rules can iterate over them without gaps. `anyIndex` and `noUsb` are never renumbered.
///
/// As a rule, sub-areas are the same when their numbers are. In a *keyed* data type, one that has USB index fields,
/// the number in the input counts only within its form instance, and sub-areas are the same when their index fields
/// announce the same number.
class UsbNummerierung {
public:
    explicit UsbNummerierung(const IMetaDataValidierung& meta);

    /// Takes note of an accepted value on a form with sub-areas; `identifier` has the number of the input.
    /// Throws `boost::bad_lexical_cast` when the value of a USB index field is not an int.
    void registerUsb(const RtInternalIdentifier& identifier, std::string_view internalText);

    /// The running number for an identifier of the input; a sub-area that has none yet gets the next one.
    int toInternal(const RtInternalIdentifier& identifier);
    std::set<RtInternalIdentifier> internaliseAll(const std::set<RtInternalIdentifier>& identifiers);
    /// The number in the input for an identifier with a running number; 1 when there is none.
    int toExternal(const RtInternalIdentifier& identifier) const;

    /// By running number, the number that the user knows a sub-area by: that of its index field, or of the input.
    const std::map<int, int>& externalNumberMap() const { return toExt_; }
    /// An entry of `externalNumberMap` as text; "0" when there is none.
    std::string externalUsbText(int internalNumber) const;

    bool isKeyed() const { return keyed_; }
    /// Whether some sub-area of a keyed data type lacks its index field, or shares its number within a form instance.
    bool usbIndexFieldsIncomplete() const { return usbIndexFieldsIncomplete_; }

private:
    /// Form name and LfdNummer.
    using FormInstance = std::pair<std::string_view, int>;
    using NumbersByFormInstance = std::map<std::pair<FormInstance, int>, int>;

    FormInstance formInstanceOf(const RtInternalIdentifier& identifier) const;
    bool isUsbIndexField(std::string_view uniqueName) const;
    bool isNumberTaken(const FormInstance& form, int number) const;
    /// The running number of the sub-area that the user knows by `number`.
    int runningNumberOf(int number);
    void assign(const FormInstance& form, int usb, int internalNumber);
    int internalNumberOf(const FormInstance& form, int usb);

    const IMetaDataValidierung& meta_;
    bool keyed_;
    int counter_ = 0;
    std::map<int, int> toExt_;
    std::map<int, int> toInt_;
    // Of a keyed data type only: between running numbers and those of the input.
    NumbersByFormInstance inputNumbers_;
    NumbersByFormInstance internalNumbers_;
    bool usbIndexFieldsIncomplete_ = false;
};

}  // namespace varnekrules_54_0
