#include <string>

#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(EMailVerifier, TheLastLabelMustBeATopLevelDomain) {
    expectAnswers("EMail", {
                               {"erika.muster+lohn@mail.example.de", 0},
                               {"a@example.ORG", 0},
                               {"a@example.aaa", 0},
                               {"a@example.zw", 0},
                               {"a@example.xn--p1ai", 0},
                               {"a.b@de", 0},
                               {"a.de@localhost", 501},
                               {"a@de.invalid", 501},
                           });
}

TEST(EMailVerifier, RefusesMalformedAddresses) {
    for (const char* wert : {"", "example.de", "@example.de", "a b@example.de", "a@-x.de", "a@x-.de", "a@x..de",
                             "a@x.de.", "ä@example.de"}) {
        expectAnswers("EMail", {{wert, 501}});
    }
    expectAnswers("EMail", {{"a@" + std::string(63, 'x') + ".de", 0}, {"a@" + std::string(64, 'x') + ".de", 501}});
}

}  // namespace
}  // namespace varnekrules_54_0::test
