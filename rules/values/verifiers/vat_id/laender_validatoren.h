/*
 * Declares the VAT id checks of the single countries as classes that hand their country code to a
 * common base and override `pruefe`. The text to check comes without that code. Where a country
 * knows several kinds of number, `pruefe` tests the length and passes the text to private static
 * helpers, which rely on that test. The classes add no data of their own except a flag for
 * Germany, which is set on construction and not changed here.
 */
#pragma once

#include <string_view>

#include "rules/values/verifiers/vat_id/ust_id_nr_validator_base.h"

namespace varnekrules_54_0 {

// One validator for each country; `UstIdNrValidatorRegistry` hands them out.

class AustriaValidator final : public UstIdNrValidatorBase {
public:
    // The "U" belongs to the number and not to the code, so `pruefe` expects it before the eight
    // digits.
    AustriaValidator() : UstIdNrValidatorBase("AT") {}
    bool pruefe(std::string_view nummer) const override;
};

// Ten digits, the first 0 or 1, the last two a check number.
class BelgienValidator final : public UstIdNrValidatorBase {
public:
    BelgienValidator() : UstIdNrValidatorBase("BE") {}
    bool pruefe(std::string_view nummer) const override;
};

/// Serves as "GB" and, for Northern Ireland, as "XI".
class BritannienValidator final : public UstIdNrValidatorBase {
public:
    // The code has no influence on the check; "GB" and "XI" numbers follow the same rules.
    explicit BritannienValidator(std::string_view laenderkennzeichen) : UstIdNrValidatorBase(laenderkennzeichen) {}
    bool pruefe(std::string_view nummer) const override;

private:
    // Expects exactly five characters.
    static bool istBehoerde(std::string_view nummer);
    // Expects exactly nine digits; those of a branch are cut off before.
    static bool istUnternehmen(std::string_view nummer);
};

// Nine digits follow one rule with a second set of weights in reserve; ten digits pass by any one
// of three rules.
class BulgarienValidator final : public UstIdNrValidatorBase {
public:
    BulgarienValidator() : UstIdNrValidatorBase("BG") {}
    bool pruefe(std::string_view nummer) const override;
};

// Eight digits, the first not 0.
class DaenemarkValidator final : public UstIdNrValidatorBase {
public:
    DaenemarkValidator() : UstIdNrValidatorBase("DK") {}
    bool pruefe(std::string_view nummer) const override;
};

class DeutschlandValidator final : public UstIdNrValidatorBase {
public:
    explicit DeutschlandValidator(bool erlaubeFuehrendeNull)
        : UstIdNrValidatorBase("DE"), erlaubeFuehrendeNull_(erlaubeFuehrendeNull) {}
    bool pruefe(std::string_view nummer) const override;

private:
    // Whether the first digit may be 0; the check digit has to be right in either case.
    bool erlaubeFuehrendeNull_;
};

class EstlandValidator final : public UstIdNrValidatorBase {
public:
    EstlandValidator() : UstIdNrValidatorBase("EE") {}
    bool pruefe(std::string_view nummer) const override;
};

class FinnlandValidator final : public UstIdNrValidatorBase {
public:
    FinnlandValidator() : UstIdNrValidatorBase("FI") {}
    bool pruefe(std::string_view nummer) const override;
};

// A key of two characters, digits or capital letters, stands before nine digits.
class FrankreichValidator final : public UstIdNrValidatorBase {
public:
    FrankreichValidator() : UstIdNrValidatorBase("FR") {}
    bool pruefe(std::string_view nummer) const override;
};

// The code is "EL", not the "GR" of ISO 3166.
class GriechenlandValidator final : public UstIdNrValidatorBase {
public:
    GriechenlandValidator() : UstIdNrValidatorBase("EL") {}
    bool pruefe(std::string_view nummer) const override;
};

// Eight characters with the check letter in eighth place, or nine with a closing letter from A to
// I.
class IrlandValidator final : public UstIdNrValidatorBase {
public:
    IrlandValidator() : UstIdNrValidatorBase("IE") {}
    bool pruefe(std::string_view nummer) const override;
};

class ItalienValidator final : public UstIdNrValidatorBase {
public:
    ItalienValidator() : UstIdNrValidatorBase("IT") {}
    bool pruefe(std::string_view nummer) const override;
};

// Eleven digits under the same check-digit method as the German ones, with no rule about a leading
// zero.
class KroatienValidator final : public UstIdNrValidatorBase {
public:
    KroatienValidator() : UstIdNrValidatorBase("HR") {}
    bool pruefe(std::string_view nummer) const override;
};

// Eleven digits, accepted for their check digit or for a date at the beginning.
class LettlandValidator final : public UstIdNrValidatorBase {
public:
    LettlandValidator() : UstIdNrValidatorBase("LV") {}
    bool pruefe(std::string_view nummer) const override;
};

// Nine or twelve digits with a 1 before the check digit.
class LitauenValidator final : public UstIdNrValidatorBase {
public:
    LitauenValidator() : UstIdNrValidatorBase("LT") {}
    bool pruefe(std::string_view nummer) const override;
};

class LuxemburgValidator final : public UstIdNrValidatorBase {
public:
    LuxemburgValidator() : UstIdNrValidatorBase("LU") {}
    bool pruefe(std::string_view nummer) const override;
};

class MaltaValidator final : public UstIdNrValidatorBase {
public:
    MaltaValidator() : UstIdNrValidatorBase("MT") {}
    bool pruefe(std::string_view nummer) const override;
};

// Twelve characters with a numeric suffix other than 00; passing one of two methods is enough.
class NiederlandeValidator final : public UstIdNrValidatorBase {
public:
    NiederlandeValidator() : UstIdNrValidatorBase("NL") {}
    bool pruefe(std::string_view nummer) const override;
};

class PolenValidator final : public UstIdNrValidatorBase {
public:
    PolenValidator() : UstIdNrValidatorBase("PL") {}
    bool pruefe(std::string_view nummer) const override;
};

class PortugalValidator final : public UstIdNrValidatorBase {
public:
    PortugalValidator() : UstIdNrValidatorBase("PT") {}
    bool pruefe(std::string_view nummer) const override;
};

// Five to ten digits; a shorter number counts as if zeros stood before it.
class RumaenienValidator final : public UstIdNrValidatorBase {
public:
    RumaenienValidator() : UstIdNrValidatorBase("RO") {}
    bool pruefe(std::string_view nummer) const override;
};

// Twelve digits ending in 01, so the check digit is the tenth and not the last.
class SchwedenValidator final : public UstIdNrValidatorBase {
public:
    SchwedenValidator() : UstIdNrValidatorBase("SE") {}
    bool pruefe(std::string_view nummer) const override;
};

class SlowakeiValidator final : public UstIdNrValidatorBase {
public:
    SlowakeiValidator() : UstIdNrValidatorBase("SK") {}
    bool pruefe(std::string_view nummer) const override;
};

class SlowenienValidator final : public UstIdNrValidatorBase {
public:
    SlowenienValidator() : UstIdNrValidatorBase("SI") {}
    bool pruefe(std::string_view nummer) const override;
};

// One leading character, seven digits and a check character, which may be a digit or a letter.
class SpanienValidator final : public UstIdNrValidatorBase {
public:
    SpanienValidator() : UstIdNrValidatorBase("ES") {}
    bool pruefe(std::string_view nummer) const override;

private:
    // Relies on `pruefe` for the length of nine and for the seven digits in the middle.
    static bool istNatuerlichePerson(std::string_view nummer);
};

// The number of digits, eight, nine or ten, selects the rule.
class TschechienValidator final : public UstIdNrValidatorBase {
public:
    TschechienValidator() : UstIdNrValidatorBase("CZ") {}
    bool pruefe(std::string_view nummer) const override;

private:
    static bool istPersonVor1954(std::string_view nummer);
    // Shares the length of nine digits with `istPersonVor1954` and is asked when that one refuses.
    static bool istSondernummer(std::string_view nummer);
    // Expects ten digits. The result can depend on the current year.
    static bool istPersonAb1954(std::string_view nummer);
};

class UngarnValidator final : public UstIdNrValidatorBase {
public:
    UngarnValidator() : UstIdNrValidatorBase("HU") {}
    bool pruefe(std::string_view nummer) const override;
};

// Eight digits and a letter that is calculated from all of them.
class ZypernValidator final : public UstIdNrValidatorBase {
public:
    ZypernValidator() : UstIdNrValidatorBase("CY") {}
    bool pruefe(std::string_view nummer) const override;
};

}  // namespace varnekrules_54_0
