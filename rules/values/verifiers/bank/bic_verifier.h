#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "BIC": a business identifier code of 8 or 11 characters, from one of the accepted countries.
class BICVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
