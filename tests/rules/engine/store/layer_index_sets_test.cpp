#include "rules/engine/store/layer_index_sets.h"

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(LayerIndexSets, KnowEveryPrefixAndTakeOneLayerAsAWildcard) {
    LayerIndexSets sets;
    sets.add({"F", {2, 5}, 3});
    sets.add({"F", {2, 6, 1}, 3});
    for (const IndexVector& prefix : {IndexVector{3}, {3, 2}, {3, 2, 5}, {3, 2, 6}, {3, 2, 6, 1}}) {
        EXPECT_TRUE(sets.containsPrefix(prefix, -1));
    }
    EXPECT_FALSE(sets.contains({3, 5}));
    EXPECT_FALSE(sets.contains({3, 2, 5, 1}));
    EXPECT_TRUE(sets.containsPrefix({3, 7, 5}, 0));
    EXPECT_FALSE(sets.containsPrefix({3, 7, 4}, 0));
    EXPECT_FALSE(sets.containsPrefix({3, 7}, 0));
}

}  // namespace
}  // namespace varnekrules_54_0::test
