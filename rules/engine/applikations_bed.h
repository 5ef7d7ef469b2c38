#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "rules/base/data/daten.h"
#include "rules/base/identifiers/identifier.h"
#include "rules/base/logging/logger.h"

namespace varnekrules_54_0 {

/// Borrowed identifiers, none of them null.
using IdentifierSet = std::set<const IIdentifier*>;

/// A condition that only the runtime's caller can decide, and that a rule asks for by name.
class IApplikationsBed {
public:
    virtual ~IApplikationsBed() = default;

    /// Decides the condition for one field instance. `invalidInputs` names the values that failed the formal check;
    /// `result` arrives empty and is not read. Whatever this throws becomes a `ValidatorException`.
    virtual bool evaluate(const IDaten& daten, const IIdentifier& identifier, IdentifierSet& result,
                          const IdentifierSet& invalidInputs, ILogger& logger) = 0;
};

/// The caller's conditions by name. They stay the caller's and must outlive the run.
using ApplicationConditions = std::map<std::string, IApplikationsBed*, std::less<>>;

}  // namespace varnekrules_54_0
