/*
 * Pins how field paths are split at their slashes and when one path counts as a prefix of another.
 */
#include "rules/base/text/field_path.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(FieldPath, TakesAPathApart) {
    // Depth counts from zero, so the last of three steps is at 2, and pathPrefix() takes the same
    // count.
    EXPECT_EQ(pathDepth("/A/B/C"), 2);
    EXPECT_EQ(pathPrefix("/A/B/C", 1), "/A/B");
    EXPECT_EQ(pathPrefix("/A/B/C", 5), "/A/B/C");
    EXPECT_EQ(firstPathSegment("/Aa/B"), "Aa");
    EXPECT_EQ(firstPathSegment("/A"), "A");
    EXPECT_THROW(firstPathSegment(""), std::out_of_range);
    EXPECT_EQ(lastPathSegment("/A/Bb"), "Bb");
    EXPECT_EQ(parentPath("/A"), "");
    // Without any slash the text comes back unchanged, not empty.
    EXPECT_EQ(parentPath("abc"), "abc");
}

TEST(FieldPath, APrefixEndsAtASegment) {
    EXPECT_TRUE(isPathPrefix("/A/B", "/A/B/C"));
    EXPECT_TRUE(isPathPrefix("/A/", "/A/x"));
    EXPECT_TRUE(isPathPrefix("", "/A"));
    EXPECT_FALSE(isPathPrefix("/A/B", "/A/BC"));
    // A path is not a prefix of itself.
    EXPECT_FALSE(isPathPrefix("/A/B", "/A/B"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
