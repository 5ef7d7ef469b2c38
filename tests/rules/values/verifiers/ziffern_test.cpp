#include "rules/values/verifiers/ziffern.h"

#include <stdexcept>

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

}  // namespace
}  // namespace varnekrules_54_0::test
