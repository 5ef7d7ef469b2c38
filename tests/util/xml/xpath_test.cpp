/*
 * Checks how path texts become steps, how steps are written back, and how two parsed paths
 * compare. The comparison is directional: the first path is the query, and the result tells
 * whether it covers the second path fully, covers its beginning, or fails.
 */
#include "util/xml/xpath.h"

#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <gmock/gmock.h>

#include "tests/support/repeated.h"

namespace tavo::util::xml {
namespace {

TEST(XPath, IsReadStepByStep) {
    const XPathStep anyDepth{.kind = StepKind::AnyDepth};
    // Text after a closed index is dropped, as the "x" in "b[2]x" is. An unclosed bracket stays in
    // the name, and so does an index on an attribute.
    const std::pair<const char*, XPath> cases[] = {
        {"", {}},
        {"/", {}},
        {"//", {anyDepth}},
        {"a//", {{"a"}, anyDepth}},
        {"/a/b[2]x/@id[1]/", {{"a"}, {"b", 2}, {"id[1]", -1, StepKind::Attribute}}},
        {"b[2/[+3]", {{"b[2"}, {"", 3}}},
    };
    for (const auto& [text, steps] : cases) {
        EXPECT_EQ(parseXPath(text), steps) << text;
    }
    for (const char* text : {"a[x]", "a[ 1]", "a[]"}) {
        EXPECT_THROW(parseXPath(text), boost::bad_lexical_cast) << text;
    }
    // The any-depth step is written as "//" and the next step adds its own "/", hence three in a
    // row.
    EXPECT_EQ(xpathToString(parseXPath("a//b[2]/@id")), "/a///b[2]/@id");
}

TEST(XPath, MatchesAllOrABeginningOfAnother) {
    using enum PathMatch;
    // A step without an index fits an indexed one. Between two names "//" may stand for no step at
    // all, but at the end it needs at least one, so "a//" fits "a/b" and not "a".
    const struct {
        const char *a, *b;
        PathMatch match;
    } cases[] = {
        {"a/b", "a[1]/b[2]", Complete}, {"a/b", "a/b/c", Beginning},
        {"a/b/c", "a/b", None},         {"a/b[1]", "a/b[2]", None},
        {"a/@b", "a/b", None},          {"a//c", "a/c", Complete},
        {"a//c", "a/x/y/c", Complete},  {"a/x/y/c", "a//c", Complete},
        {"a//c", "a/x/c/y", Beginning}, {"a//", "a", None},
        {"a//", "a/b", Complete},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(compareXPaths(parseXPath(c.a), parseXPath(c.b)), c.match) << c.a << " with " << c.b;
    }
}

// Each "//" may stand for any number of steps. Tried one way after another, thirteen of them against some thirty
// steps would take hours.
TEST(XPath, MatchesManyAnyDepthStepsAtOnce) {
    using enum PathMatch;
    // Twelve "x" steps can be placed among thirty in 86,493,225 ways. With twelve in the path each
    // "//" stands for nothing; with eleven there is one too few.
    const XPath query = parseXPath("a" + repeated("//x", 12) + "//z");
    const std::pair<std::string, PathMatch> cases[] = {
        {"a" + repeated("/x", 30) + "/z", Complete},    {"a" + repeated("/x", 12) + "/z", Complete},
        {"a" + repeated("/x", 30) + "/z/w", Beginning}, {"a" + repeated("/x", 30) + "/y", None},
        {"a" + repeated("/x", 11) + "/z", None},
    };
    for (const auto& [path, match] : cases) {
        EXPECT_EQ(compareXPaths(query, parseXPath(path)), match) << path;
    }
}

}  // namespace
}  // namespace tavo::util::xml
