/*
 * Provides the digit arithmetic that check-digit tests are built from: digit tests and conversion,
 * digit sums, weighted sums and remainders. The functions keep no state; some work on text, others
 * on digit values or whole numbers.
 */
#include "rules/values/verifiers/ziffern.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <string>

#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {
namespace {

void requireNotNegative(std::int64_t zahl) {
    if (zahl < 0) {
        throw std::domain_error("Parameter ist negativ.");
    }
}

}  // namespace

bool istZiffernfolge(std::string_view text, std::size_t anzahl) {
    return text.size() == anzahl && std::ranges::all_of(text, isDigit);
}

std::vector<int> ziffern(std::string_view text) {
    // An empty text passes this test and also gives an empty vector, so callers cannot tell it
    // from a text with a wrong character.
    if (!std::ranges::all_of(text, isDigit)) {
        return {};
    }
    std::vector<int> stellen(text.size());
    std::ranges::transform(text, stellen.begin(), ziffer);
    return stellen;
}

int letzteZiffer(std::int64_t zahl) {
    requireNotNegative(zahl);
    return static_cast<int>(zahl % 10);
}

int quersumme(std::int64_t zahl) {
    requireNotNegative(zahl);
    int summe = 0;
    for (; zahl > 0; zahl /= 10) {
        summe += letzteZiffer(zahl);
    }
    return summe;
}

int einstelligeQuersumme(std::int64_t zahl) {
    const int summe = quersumme(zahl);
    // 99 gives 18, then 9.
    return summe > 9 ? einstelligeQuersumme(summe) : summe;
}

int gewichteteSumme(std::span<const int> stellen, std::span<const int> gewichte) {
    // The weights set the length: surplus digits are ignored, but too few would be read past their
    // end.
    return std::inner_product(gewichte.begin(), gewichte.end(), stellen.begin(), 0);
}

int restModulo(std::string_view ziffernfolge, int modul) {
    int rest = 0;
    for (const char c : ziffernfolge) {
        // Reducing at every step keeps the value small however long the text is. "123" modulo 97
        // runs 1, 12, 26. The characters must be digits, as `ziffer` does not check them.
        rest = (rest * 10 + ziffer(c)) % modul;
    }
    return rest;
}

bool erfuelltMod11Mod10(std::span<const int> stellen) {
    if (stellen.empty()) {
        return false;
    }
    int produkt = 10;
    for (const int stelle : stellen.first(stellen.size() - 1)) {
        const int summe = (produkt + stelle) % 10;
        // A sum of 0 counts as 10, which keeps `produkt` between 1 and 10. For the digits 0 and 2
        // it becomes 20 % 11 = 9, and the check digit 11 - 9 = 2 matches.
        produkt = 2 * (summe == 0 ? 10 : summe) % 11;
    }
    // The last `% 10` turns a result of 10 into the check digit 0.
    return stellen.back() == (11 - produkt) % 10;
}

bool erfuelltMod97(std::string_view text, std::string_view alphabet) {
    std::string ziffernfolge;
    for (const char c : text) {
        const std::size_t position = alphabet.find(c);
        if (position == std::string_view::npos) {
            return false;
        }
        // Positions from 10 on add two digits, so the number can be longer than the text. An empty
        // text leaves remainder 0 and fails.
        ziffernfolge += std::to_string(position);
    }
    return restModulo(ziffernfolge, 97) == 1;
}

}  // namespace varnekrules_54_0
