/*
 * Copies, compares and orders external identifiers, and tests one as a wildcard pattern against an
 * engine identifier.
 */
#include "rules/base/identifiers/rt_external_identifier.h"

#include <algorithm>
#include <tuple>

#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

std::unique_ptr<IIdentifier> RtExternalIdentifier::clone() const {
    return std::make_unique<RtExternalIdentifier>(*this);
}

bool RtExternalIdentifier::matches(const RtInternalIdentifier& instance) const {
    // Wildcards count on the pattern side alone, so the pattern must stay the first argument.
    // Lists of different length never match: {anyIndex} accepts {4} but not {4, 2}.
    const auto accepts = [](int pattern, int index) { return pattern == anyIndex || pattern == index; };
    return accepts(usbNr_, instance.getUsbNr()) && name_ == instance.getName() &&
           std::ranges::equal(indices_, instance.getIndices(), accepts);
}

bool RtExternalIdentifier::operator==(const RtExternalIdentifier& other) const {
    return usbNr_ == other.usbNr_ && indices_ == other.indices_ && name_ == other.name_;
}

bool RtExternalIdentifier::operator<(const RtExternalIdentifier& other) const {
    return std::tie(name_, usbNr_, indices_) < std::tie(other.name_, other.usbNr_, other.indices_);
}

}  // namespace varnekrules_54_0
