#pragma once

#include <stdexcept>
#include <string>

#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

/// The last index of an instance. Throws `std::runtime_error` when the field has none: a rule that asks for it was
/// generated wrongly.
inline int lastIndexOfIndexed(const RtInternalIdentifier& instance) {
    if (instance.getIndices().empty()) {
        throw std::runtime_error("Fehlerhafte Codeerzeugung: Das Feld '" + instance.getName() + "' hat keinen Index.");
    }
    return lastIndexOf(instance);
}

}  // namespace varnekrules_54_0
