/*
 * Checks the step-by-step matcher against compareXPaths, which compares whole paths. One matcher
 * holds all queries; each place is entered, compared and left again.
 */
#include "util/xml/reading/xpath_matcher.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

/// Every path of one to four of the given steps.
std::vector<XPath> allPaths(const XPath& steps) {
    std::vector<XPath> paths(1);
    // The list grows while it is walked, shortest paths first, so the first path of four steps
    // ends the loop. Four steps give 4 + 16 + 64 + 256 = 340 paths.
    for (std::size_t i = 0; paths[i].size() < 4; ++i) {
        for (const XPathStep& step : steps) {
            // A copy, because push_back may move the element that paths[i] refers to.
            XPath longer = paths[i];
            longer.push_back(step);
            paths.push_back(longer);
        }
    }
    // Drops the empty path that seeded the list.
    paths.erase(paths.begin());
    return paths;
}

TEST(XPathMatcher, AgreesWithTheComparisonOfWholePaths) {
    const auto queries = allPaths({{"a"}, {"a", 2}, {"b"}, {.kind = StepKind::AnyDepth}});
    XPathMatcher matcher;
    for (const XPath& query : queries) {
        matcher.add(query);
    }
    for (const XPath& place : allPaths({{"a", 1}, {"a", 2}, {"b", 1}})) {
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < queries.size(); ++i) {
            if (compareXPaths(queries[i], place) == PathMatch::Complete) {
                expected.push_back(i);
            }
        }
        std::ranges::for_each(place, [&](const XPathStep& step) { matcher.enter(step); });
        // The matches must come in ascending order of the queries' positions, as they were added.
        ASSERT_TRUE(std::ranges::equal(matcher.matches(), expected)) << xpathToString(place);
        // Leaves as many steps as were entered, so the next place starts at the root again.
        std::ranges::for_each(place, [&](const XPathStep&) { matcher.leave(); });
    }
}

}  // namespace
}  // namespace tavo::util::xml
