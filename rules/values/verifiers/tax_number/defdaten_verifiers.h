#pragma once

#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

// Three types about which only the caller's definitions know. Without those, every value passes.

/// "Bundessteuernummer": a tax number of the federal tax office, "91160" and eight digits.
class BundessteuernummerVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "Bundesfinanzamtsnummer": the four-digit number of a tax office.
class BundesfinanzamtsnummerVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "Laenderkuerzel": the abbreviation of a Land.
class LaenderkuerzelVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

}  // namespace varnekrules_54_0
