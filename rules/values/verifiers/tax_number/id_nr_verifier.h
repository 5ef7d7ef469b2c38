#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "IDNr": the personal identification number of eleven digits. A valid number that begins with a zero is a test
/// number and has an error id of its own.
class IdNrVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
