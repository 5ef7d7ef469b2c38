#pragma once

#include <string>

#include "host/api/nutzdaten.h"
#include "rules/base/data/daten.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// A block, or a view of one: field values to the rule runtime, a payload block to the host.
class IDatenblock : public rules::IDaten, public iface::INutzdatenblock {};

/// Implemented besides `IDatenblock` by a block whose sender may have numbered its field instances.
class IPrivateKennnummern {
public:
    /// The sender's own number for the instance; empty when there is none.
    virtual std::string getPrivateKennnummer(const rules::IIdentifier& identifier) const = 0;

protected:
    ~IPrivateKennnummern() = default;
};

}  // namespace tavo::zeb2
