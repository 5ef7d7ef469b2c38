#include "rules/values/verifiers/bank/iban_verifiers.h"

#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(IBANVerifiers, DifferInTheCountriesTheyKnow) {
    const struct {
        const char* wert;
        int iban;
        int international;
    } cases[] = {
        {"DE89370400440532013000", 0, 0},
        {"FI2112345600000785", 0, 0},
        {"FR1420041010050500013m02606", 0, 0},
        {"DE89 370400440532013000", 601, 2001},
        {"DE89", 601, 2001},
        {"de89370400440532013000", 602, 2001},
        {"DE8937040044053201300", 603, 2002},
        {"DE68370400440000000000", 603, 2002},
        {"DE88370400440532013000", 604, 2003},
        {"TR330006100519786457841326", 602, 0},
        {"TR33000610051978645784132", 602, 2002},
        {"VA59001123000012345678", 0, 0},
        {"VA531", 603, 0},
        {"ZZ12ABC123", 602, 0},
        {"ZZ13ABC123", 602, 2003},
    };
    for (const auto& c : cases) {
        expectAnswers("IBAN", {{c.wert, c.iban}});
        expectAnswers("IBANinternational", {{c.wert, c.international}});
    }
}

TEST(IBANVerifiers, TheChecksumTakesLettersAndDigitsOnly) {
    EXPECT_TRUE(ibanChecksumValid("370400440532013000DE89", 0));
    EXPECT_FALSE(ibanChecksumValid("DE89 370400440532013000", 4));
    EXPECT_FALSE(ibanChecksumValid("1", 4));
}

}  // namespace
}  // namespace varnekrules_54_0::test
