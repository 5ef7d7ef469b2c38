/*
 * Holds the Luhn sum and the date tests that validators of several countries share.
 */
#include "rules/values/verifiers/vat_id/ust_id_nr_validator_base.h"

#include <algorithm>
#include <string>

#include "rules/base/text/strings.h"
#include "rules/values/date_text/date_pattern.h"

namespace varnekrules_54_0 {

// Doubling is aligned to the end: the last digit is doubled whatever the length, so 1, 2, 3 count
// as 2 + 2 + 6 = 10.
int UstIdNrValidatorBase::luhnSumme(std::span<const int> stellen) {
    int summe = 0;
    bool verdoppeln = stellen.size() % 2 == 1;
    for (const int stelle : stellen) {
        summe += verdoppeln ? quersummeDoppelt(stelle) : stelle;
        verdoppeln = !verdoppeln;
    }
    return summe;
}

bool UstIdNrValidatorBase::istGueltigesDatum(std::string_view muster, std::string_view text) {
    return isValidDateText(text, muster);
}

// Expects at least six digits. With the surcharge 50, 955217 is tested as 950217; the month range
// ensures that both month digits can be rewritten.
bool UstIdNrValidatorBase::beginntMitGeburtsdatum(std::string_view nummer,
                                                  std::initializer_list<int> monatszuschlaege) {
    return std::ranges::any_of(monatszuschlaege, [nummer](int zuschlag) {
        const int monat = toInt(nummer.substr(2, 2)) - zuschlag;
        if (monat < 1 || monat > 12) {
            return false;
        }
        std::string datum(nummer.substr(0, 6));
        datum[2] = static_cast<char>('0' + monat / 10);
        datum[3] = static_cast<char>('0' + monat % 10);
        return istGueltigesDatum("yyMMdd", datum);
    });
}

}  // namespace varnekrules_54_0
