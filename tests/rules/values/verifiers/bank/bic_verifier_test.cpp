#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(BICVerifier, ChecksFormThenCountry) {
    expectAnswers("BIC", {
                             {"MARKDEF1", 0},
                             {"markDEf1100", 0},
                             {"ABCDYT22", 0},
                             {"MARKDEF11", 101},
                             {"M4RKDEF1", 101},
                             {"MARKdeF1", 102},
                             {"ABCDUS33", 102},
                         });
}

}  // namespace
}  // namespace varnekrules_54_0::test
