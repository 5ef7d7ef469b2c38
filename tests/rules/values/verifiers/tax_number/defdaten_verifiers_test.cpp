#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"
#include "tests/support/fake_defdaten.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DefdatenVerifiers, EverythingPassesWithoutDefinitions) {
    for (const char* feldtyp : {"Bundessteuernummer", "Bundesfinanzamtsnummer", "Laenderkuerzel"}) {
        expectAnswers(feldtyp, {{"abc", 0}});
    }
}

TEST(DefdatenVerifiers, AFederalTaxNumberNeedsNoKnownOffice) {
    FakeDefdaten defdaten;
    expectAnswers("Bundessteuernummer",
                  {{"9116012345677", 0}, {"9116012345678", 301}, {"9123012345677", 301}, {"abc", 301}}, &defdaten);
    EXPECT_THAT(defdaten.verfahrenGefragt, testing::ElementsAre(91, -1, 123));
}

TEST(DefdatenVerifiers, OfficesAndAbbreviationsMustBeKnown) {
    FakeDefdaten defdaten;
    expectAnswers("Bundesfinanzamtsnummer", {{"2801", 0}, {"123", 201}, {"+801", 201}, {"2802", 202}}, &defdaten);
    expectAnswers("Laenderkuerzel", {{"BY", 0}, {"by", 801}}, &defdaten);
}

}  // namespace
}  // namespace varnekrules_54_0::test
