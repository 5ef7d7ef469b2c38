#include "rules/values/verifiers/tax_number/muster_cache.h"

#include <array>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(MusterCache, ThreadsShareOneCompiledPatternPerText) {
    MusterCache cache;
    std::array<std::vector<const CompiledPattern*>, 4> seen;
    {
        std::vector<std::jthread> threads;
        threads.reserve(seen.size());
        for (auto& patterns : seen) {
            threads.emplace_back([&cache, &patterns] {
                for (int i = 0; i < 50; ++i) {
                    patterns.push_back(&cache.get(std::to_string(i) + "x+"));
                }
            });
        }
    }
    EXPECT_THAT(seen, testing::Each(seen[0]));
    EXPECT_TRUE(seen[0][7]->matches("7xx"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
