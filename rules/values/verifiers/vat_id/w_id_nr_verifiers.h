#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "WirtschaftsIdentifikationsnummer": a business identification number. It is built like a German VAT id, but its
/// first digit may be a zero.
class WIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "WirtschaftsIdentifikationsnummerU": the same, followed by "-" and a distinguishing number from 00001 to 99999.
class WIdNrUVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
