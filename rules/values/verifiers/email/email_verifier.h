#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "EMail": an address in ASCII whose last domain label is a known top-level domain, even if it is the only label.
class EMailVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
