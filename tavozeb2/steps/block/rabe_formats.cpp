/*
 * Tests RabeIds and UUIDs purely by their text. Both functions check the length first, because the
 * later steps address fixed positions.
 */
#include "tavozeb2/steps/block/rabe_formats.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "util/text/conversions.h"
#include "util/text/strings.h"

namespace tavo::zeb2 {
namespace {

// The order matters, since a symbol's place is its value in the check sum. There are 35 symbols.
constexpr std::string_view rabeAlphabet = "0123456789abcdefghijkmnopqrstuvwxyz";  // Without "l".
constexpr std::size_t rabeIdLength = 32;

constexpr std::size_t uuidLength = 36;
constexpr std::array<std::size_t, 4> uuidHyphens = {8, 13, 18, 23};
constexpr std::size_t uuidVersion = 14;
constexpr std::size_t uuidVariant = 19;

bool isOneOf(char c, std::string_view set) {
    return set.find(c) != std::string_view::npos;
}

/// Nothing when the text has a foreign character.
std::optional<char> checkSymbolOf(std::string_view text) {
    std::size_t sum = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t place = rabeAlphabet.find(text[i]);
        if (place == std::string_view::npos) {
            return std::nullopt;
        }
        // Weights alternate between 4 and 9. For "rc", with r at place 26 and c at 12, the sum is
        // 26*4 + 12*9 = 212, and 212 % 35 = 2 gives the check symbol '2'.
        sum += place * (i % 2 == 0 ? 4 : 9);
    }
    return rabeAlphabet[sum % rabeAlphabet.size()];
}

}  // namespace

bool isValidRabeId(std::string_view text) {
    if (text.size() != rabeIdLength || !text.starts_with("rc")) {
        return false;
    }
    // Text that is no number becomes 0, which the range test below refuses just like "000".
    const int day = util::lexicalCastOrDefault(text.substr(2, 3), 0);
    // The check symbol covers the first 31 characters. If one of them is foreign, the empty
    // optional is unequal to any character, so the id is refused.
    return day >= 1 && day <= 366 && checkSymbolOf(text.substr(0, rabeIdLength - 1)) == text.back();
}

// The views returned refer to string literals and stay valid after the call.
std::optional<std::string_view> checkUuidFormat(std::string_view text) {
    if (text.size() != uuidLength) {
        return "Falsche Laenge";
    }
    if (!std::ranges::all_of(uuidHyphens, [text](std::size_t position) { return text[position] == '-'; })) {
        return "Bindestriche \"-\" nicht richtig gesetzt";
    }
    if (text[uuidVersion] != '4') {
        return "Falsche UUID-Version";
    }
    const auto isHexDigit = [](char c) { return isOneOf(c, "0123456789abcdefABCDEF"); };
    // 36 characters less 4 hyphens leave 32. Since the hyphens are already in place and are no hex
    // digits, this count proves that every other position holds one.
    if (std::ranges::count_if(text, isHexDigit) != uuidLength - uuidHyphens.size()) {
        return "Unerlaubte Zeichen";
    }
    if (!isOneOf(text[uuidVariant], "89abAB")) {
        return "Falsche Variant-Bits";
    }
    return std::nullopt;
}

}  // namespace tavo::zeb2
