#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace varnekrules_54_0 {

/// Whether the text is exactly `anzahl` decimal digits.
bool istZiffernfolge(std::string_view text, std::size_t anzahl);

/// The value of a decimal digit.
constexpr int ziffer(char c) {
    return c - '0';
}

/// The value of each character; empty when one of them is not a decimal digit.
std::vector<int> ziffern(std::string_view text);

// These three throw `std::domain_error` for a negative number.
int letzteZiffer(std::int64_t zahl);
int quersumme(std::int64_t zahl);
/// The digit sum, taken again until one digit is left.
int einstelligeQuersumme(std::int64_t zahl);

/// The sum of the leading digits, each times its weight. There must be a digit for every weight.
int gewichteteSumme(std::span<const int> stellen, std::span<const int> gewichte);

inline int gewichteteSumme(std::span<const int> stellen, std::initializer_list<int> gewichte) {
    return gewichteteSumme(stellen, std::span(gewichte));
}

/// What `summe` lacks to a multiple of `modul`. With modulus 11 this can be 10, which equals no check digit.
constexpr int ergaenzung(std::int64_t summe, int modul) {
    const auto rest = static_cast<int>(summe % modul);
    return rest == 0 ? 0 : modul - rest;
}

/// The remainder of a decimal number of any length.
int restModulo(std::string_view ziffernfolge, int modul);

/// Whether the last digit is the ISO 7064 MOD 11,10 check digit of those before it; false when there is none.
bool erfuelltMod11Mod10(std::span<const int> stellen);

/// ISO 7064 MOD 97-10, each character standing for its position in `alphabet`; false when one is not in it.
bool erfuelltMod97(std::string_view text, std::string_view alphabet);

}  // namespace varnekrules_54_0
