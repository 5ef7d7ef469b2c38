#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(IdNrVerifier, ReportsTheFirstFault) {
    expectAnswers("IDNr", {
                              {"86095742719", 0},
                              {"65929970489", 0},  // three nines, apart
                              {"8609574271", 703},
                              {"8609574271x", 701},
                              {"01234567896", 702},  // no digit repeated
                              {"11234567881", 702},  // two digits repeated
                              {"12131415674", 702},  // four ones
                              {"11123456786", 702},  // three in a row
                              {"86095742718", 704},
                              {"02476291359", 704},
                              {"02476291358", 705},
                          });
}

}  // namespace
}  // namespace varnekrules_54_0::test
