#include "rules/engine/store/pattern_match.h"

#include <gtest/gtest.h>

#include "tests/support/sample_datenart.h"

namespace varnekrules_54_0::test {
namespace {

TEST(PatternMatch, TakesTheOnlyIndexOfALevelForAny) {
    const auto matches = [](std::vector<int> pattern, IndexVector instance) {
        return matchesWithMaxIndices({"Kosten", std::move(pattern), anyIndex}, {"Kosten", std::move(instance), noUsb},
                                     sampleView());
    };
    EXPECT_TRUE(matches({0, 2, 1}, {3, 2, 0}));
    EXPECT_FALSE(matches({3, 1, 1}, {3, 0, 1})) << "that level repeats";
    EXPECT_FALSE(matches({3, 2, 2}, {3, 2, 0}));
    EXPECT_FALSE(matches({3, 2}, {3, 2, 0}));
}

}  // namespace
}  // namespace varnekrules_54_0::test
