#include "rules/values/verifiers/ziffern.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

TEST(Ziffern, DigitSumsRefuseNegativeNumbers) {
    EXPECT_EQ(quersumme(99), 18);
    EXPECT_EQ(einstelligeQuersumme(199), 1);
    for (const auto function : {letzteZiffer, quersumme, einstelligeQuersumme}) {
        EXPECT_EQ(thrownMessage<std::domain_error>([&] { function(-1); }), "Parameter ist negativ.");
    }
}

TEST(Ziffern, Mod11Mod10NeedsACheckDigit) {
    const struct {
        std::vector<int> stellen;
        bool erfuellt;
    } cases[] = {
        {{8, 6, 0, 9, 5, 7, 4, 2, 7, 1, 9}, true},
        {{8, 6, 0, 9, 5, 7, 4, 2, 7, 1, 8}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(erfuelltMod11Mod10(c.stellen), c.erfuellt) << c.stellen.size();
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
