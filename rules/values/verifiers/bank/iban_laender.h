#pragma once

#include <optional>
#include <string_view>

namespace varnekrules_54_0 {

/// The pattern of a whole IBAN of this country, if the type "IBAN" accepts the country. The code is case-sensitive.
std::optional<std::string_view> ibanMuster(std::string_view land);

/// The same for the countries whose structure the type "IBANinternational" knows.
std::optional<std::string_view> ibanInternationalMuster(std::string_view land);

}  // namespace varnekrules_54_0
