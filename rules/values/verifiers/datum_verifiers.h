#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "DATUM_MMJJ": a month such as "12.17".
class DatumMMJJVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "DATUM_TTMMJJ": a day such as "31.12.17". Every fourth year is a leap year, "00" included.
class DatumTTMMJJVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
