#pragma once

#include <map>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/rt_external_identifier.h"

namespace varnekrules_54_0 {

/// The runtime's own data block, for checks that run without one of the caller's. Iterates in identifier order.
class DatenImpl : public IDaten {
public:
    std::string getWert(const IIdentifier& identifier) const override;
    /// "/[usb]/A[1]/B[2]"; the inner steps show an index only when there are as many indices as steps.
    std::string getFeldbezeichnung(const IIdentifier& identifier) const override;
    std::unique_ptr<IDatenIterator> createIterator() const override;
    /// The first value of an instance stays; later ones are dropped.
    void addWert(const IIdentifier& identifier, std::string wert) override;

private:
    std::map<RtExternalIdentifier, std::string> values_;
};

}  // namespace varnekrules_54_0
