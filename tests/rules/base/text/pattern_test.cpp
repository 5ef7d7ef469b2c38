/*
 * Tests compiled patterns, the matcher with its groups, and the cache of patterns. The main rule
 * is that a match must cover the whole text, within a bounded time even where the pattern invites
 * much backtracking.
 */
#include "rules/base/text/pattern.h"

#include <ctime>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ElementsAre;

TEST(Pattern, CoversTheWholeText) {
    // For "ab" the first alternative covers just the a, so the match has to go on to the second.
    // The dot takes ü as one character although it has two bytes.
    const CompiledPattern pattern("a|ab|.[0-9]+");
    for (const char* text : {"a", "ab", "ü12"}) {
        EXPECT_TRUE(pattern.matches(text)) << text;
    }
    for (const char* text : {"", "abc", "xx12", "x12\n"}) {
        EXPECT_FALSE(pattern.matches(text)) << text;
    }
    // A lone byte FC is not valid UTF-8; such a text does not match and causes no exception.
    EXPECT_FALSE(pattern.matches(std::string("\xFC") + "12"));
    EXPECT_TRUE(CompiledPattern("x*").matches({}));
}

TEST(Pattern, GivesTheGroupsOfTheLastMatchOnly) {
    const CompiledPattern pattern("([A-Z]{2})(-)?([0-9]*)");
    PatternMatcher matcher(pattern, "DE123");
    ASSERT_TRUE(matcher.matches());
    // The count includes the whole match, so the highest group is 3. The group without a part in
    // the match and the one beyond the end both give an empty text.
    EXPECT_EQ(matcher.groupCount(), 4);
    EXPECT_THAT((std::vector{matcher.group(1), matcher.group(2), matcher.group(3), matcher.group(4)}),
                ElementsAre("DE", "", "123", ""));
    // Nothing is left to find after the full match, and the failed search also clears the groups.
    EXPECT_FALSE(matcher.find());
    EXPECT_EQ(matcher.group(1), "");
}

TEST(Pattern, BoundsBacktrackingWithoutRefusingSoundValues) {
    const CompiledPattern pattern(R"([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85})");
    // 90 characters follow the digits: five literal stars and 85 others, so a valid split exists
    // for each number of stars.
    for (std::size_t stars = 5; stars <= 90; ++stars) {
        EXPECT_TRUE(pattern.matches("12345" + std::string(stars, '*') + std::string(90 - stars, 'x'))) << stars;
    }
    const auto start = std::clock();
    // The pattern covers at most 5 + 5 * 86 = 435 characters, so this text of 605 cannot match. It
    // must be refused within a quarter second of processor time.
    EXPECT_FALSE(pattern.matches("12345" + std::string(400, '*') + std::string(200, 'x')));
    EXPECT_LT(std::clock() - start, CLOCKS_PER_SEC / 4);
}

TEST(Pattern, CachesOnlyWhatCompiles) {
    EXPECT_EQ(&getCachedPattern("[0-9]+"), &getCachedPattern(std::string("[0-9]+")));
    // The second attempt must fail like the first, so a failed compilation leaves no usable entry
    // in the cache.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(thrownMessage([] { getCachedPattern("("); }), "Pattern ( nicht valide");
    }
}

}  // namespace
}  // namespace varnekrules_54_0::test
