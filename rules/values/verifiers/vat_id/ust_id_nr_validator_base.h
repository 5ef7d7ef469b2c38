#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "rules/base/text/strings.h"
#include "rules/values/verifiers/vat_id/ust_id_nr_validator.h"

namespace varnekrules_54_0 {

/// Holds the country code, and the routines that several countries' checks have in common.
class UstIdNrValidatorBase : public IUstIdNrValidator {
public:
    std::string_view getLaenderkennzeichen() const final { return laenderkennzeichen_; }

protected:
    /// The text must outlive the validator.
    explicit UstIdNrValidatorBase(std::string_view laenderkennzeichen) : laenderkennzeichen_(laenderkennzeichen) {}

    static constexpr bool istZiffer(char c) { return isDigit(c); }
    static constexpr bool istGrossbuchstabe(char c) { return 'A' <= c && c <= 'Z'; }

    /// The digit sum of twice the digit.
    static constexpr int quersummeDoppelt(int stelle) { return stelle % 5 * 2 + stelle / 5; }

    /// The sum of the digits, with `quersummeDoppelt` in place of the last one and of every second one before it.
    static int luhnSumme(std::span<const int> stellen);

    /// Whether the text is a date of the pattern "yyMMdd" or "ddMMyy", within the last hundred years.
    static bool istGueltigesDatum(std::string_view muster, std::string_view text);

    /// Whether the digits begin with a date "yyMMdd" whose month was raised by one of `monatszuschlaege`.
    static bool beginntMitGeburtsdatum(std::string_view nummer, std::initializer_list<int> monatszuschlaege);

private:
    std::string_view laenderkennzeichen_;
};

}  // namespace varnekrules_54_0
