#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"
#include "tests/support/fake_defdaten.h"

namespace varnekrules_54_0::test {
namespace {

TEST(StrafAzVerifier, ChecksFormThenOfficeThenCheckDigit) {
    FakeDefdaten defdaten;
    expectAnswers("StrafAktenzeichen",
                  {
                      {"1234D201712345674", 0},  // the wrapped product is negative
                      {"2801D201776543211", 0},
                      {"1234E201712345674", 1801},
                      {"9198D201600000013", 1803},
                      {"1234D201712345675", 1802},
                  },
                  &defdaten);
}

TEST(StrafAzVerifier, WithoutDefinitionsOnlyTheOfficeGoesUnchecked) {
    expectAnswers("StrafAktenzeichen", {{"9198D201600000012", 0}, {"9198D201600000013", 1802}, {"9198", 1801}});
}

}  // namespace
}  // namespace varnekrules_54_0::test
