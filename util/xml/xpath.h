#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::util::xml {

/// What a step selects. AnyDepth, written "//", stands for any number of steps, and for at least one at a path's end.
enum class StepKind { Element = 0, Attribute = 1, AnyDepth = 2 };

/// One step of a query's path, or of the path to a place in a document.
struct XPathStep {
    static constexpr std::int64_t anyIndex = -1;

    std::string name{};             ///< The local name.
    std::int64_t index = anyIndex;  ///< The position among the siblings of that name, from 1.
    StepKind kind = StepKind::Element;

    /// Same kind and name, and the same index unless one of the two is left open.
    bool agreesWith(const XPathStep& other) const {
        return name == other.name && kind == other.kind &&
               (index == other.index || index == anyIndex || other.index == anyIndex);
    }

    bool operator==(const XPathStep&) const = default;
};

using XPath = std::vector<XPathStep>;

/// How much of one path another matches.
enum class PathMatch { None = 0, Beginning = 1, Complete = 2 };

/// Reads paths such as "/a//b[2]/@id"; a "/" at either end means nothing. Throws boost::bad_lexical_cast for an index
/// that is no number.
XPath parseXPath(std::string_view text);

/// Whether `a` matches all of `b`, or else a proper beginning of it.
PathMatch compareXPaths(std::span<const XPathStep> a, std::span<const XPathStep> b);

/// Every step brings its own slashes, so "a//b" comes back as "/a///b".
std::string xpathToString(std::span<const XPathStep> steps);

}  // namespace tavo::util::xml
