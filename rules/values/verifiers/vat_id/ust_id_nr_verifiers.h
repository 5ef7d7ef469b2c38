#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "UStIdNr": a VAT id with its country code.
class UStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "deutscheUStIdNr": the nine digits of a German VAT id, without "DE".
class DeutscheUStIdNrVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
