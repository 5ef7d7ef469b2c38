#pragma once

#include <cstddef>
#include <string_view>

#include "rules/values/verifiers/feldtyp_vordefiniert.h"

namespace varnekrules_54_0 {

/// "IBAN": an IBAN of one of the accepted European countries.
class IBANVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// "IBANinternational": an IBAN of any country. One of an unknown country passes on its check digits alone.
class IBANinternationalVerifier final : public IFeldtypVordefiniert {
public:
    int pruefe(std::string_view wert, IDefdatenSteuernummer* defdaten) const override;
};

/// The check-digit test of ISO 13616, with the first `start` characters (4 for an IBAN) moved to the end. Letters
/// count in either case; any character but a letter or a digit fails the test.
bool ibanChecksumValid(std::string_view wert, std::size_t start);

}  // namespace varnekrules_54_0
