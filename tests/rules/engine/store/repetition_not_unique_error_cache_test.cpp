#include "rules/engine/store/repetition_not_unique_error_cache.h"

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(RepetitionNotUniqueErrorCache, HoldsBothRowsOfAPairUntilCleared) {
    RepetitionNotUniqueErrorCache cache;
    cache.addPair({1, 1}, {1, 3});
    cache.setFilled(true);
    EXPECT_TRUE(cache.contains({1, 1}) && cache.contains({1, 3}));
    EXPECT_FALSE(cache.contains({1, 2}));
    cache.clear();
    EXPECT_FALSE(cache.contains({1, 1}) || cache.isFilled());
}

}  // namespace
}  // namespace varnekrules_54_0::test
