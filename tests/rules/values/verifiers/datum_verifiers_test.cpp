#include <gtest/gtest.h>

#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(DatumVerifiers, AMonthRunsFromOneToTwelve) {
    expectAnswers("DATUM_MMJJ",
                  {{"01.00", 0}, {"12.99", 0}, {"00.17", 401}, {"13.05", 401}, {"1.05", 401}, {"01-05", 401}});
}

TEST(DatumVerifiers, ADayMustExist) {
    expectAnswers("DATUM_TTMMJJ", {{"29.02.00", 0}, {"29.02.16", 0}, {"31.05.17", 0}, {"30.11.17", 0}});
    for (const char* wert :
         {"29.02.17", "30.02.16", "31.04.17", "32.01.17", "00.01.17", "01.00.17", "01.13.17", "01.01.2017"}) {
        expectAnswers("DATUM_TTMMJJ", {{wert, 401}});
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
