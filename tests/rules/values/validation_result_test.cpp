#include "rules/values/validation_result.h"

#include <gtest/gtest.h>

#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using enum ValidationResult;

TEST(ValidationResult, FollowsKleenesLogic) {
    EXPECT_EQ(kleeneOr(False, Unknown), Unknown);
    EXPECT_EQ(kleeneOr(True, Unknown), True);
    EXPECT_EQ(kleeneAnd(Unknown, False), False);
    EXPECT_EQ(kleeneAnd(Unknown, True), Unknown);
    EXPECT_EQ(thrownMessage<std::invalid_argument>([] { kleeneAnd(True, ValidationResult{3}); }),
              "Invalid validation result type.");
}

TEST(ValidationResult, TellsATestThatFailsFromOneThatHoldsUncertainly) {
    EXPECT_EQ(verdict(false, true), False);
    EXPECT_EQ(verdict(true), True);
    EXPECT_EQ(verdict(true, true), Unknown);
    EXPECT_EQ(trueUnless(false), True);
    EXPECT_EQ(trueUnless(true), Unknown);
    EXPECT_EQ(unknownIf(true), Unknown);
    EXPECT_EQ(unknownIf(false), False);
}

}  // namespace
}  // namespace varnekrules_54_0::test
