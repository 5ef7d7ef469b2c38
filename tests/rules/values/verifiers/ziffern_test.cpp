#include "rules/values/verifiers/ziffern.h"

#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(Ziffern, DigitSumsRefuseNegativeNumbers) {
    EXPECT_EQ(quersumme(99), 18);
    EXPECT_EQ(einstelligeQuersumme(199), 1);
    for (const auto function : {letzteZiffer, quersumme, einstelligeQuersumme}) {
        EXPECT_THAT([&] { function(-1); },
                    testing::ThrowsMessage<std::domain_error>(testing::StrEq("Parameter ist negativ.")));
    }
}

TEST(Ziffern, AWholeNumberIsOneSignAndDigitsThatFit) {
    EXPECT_EQ(ganzeZahl("+07"), 7);
    EXPECT_EQ(ganzeZahl("-7"), -7);
    for (const char* text : {"", "+", "+-7", " 7", "7x", "2147483648"}) {
        EXPECT_EQ(ganzeZahl(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
