#pragma once

#include <span>
#include <string>
#include <vector>

namespace varnekrules_54_0 {

/// A set of code-point sequences, as a node of their prefix tree.
class CodePointTrie {
public:
    CodePointTrie() = default;
    /// The root of the tree of `sequences`. An empty sequence adds nothing.
    explicit CodePointTrie(std::span<const std::u32string> sequences);

    /// The node that `codePoint` leads to, if any.
    const CodePointTrie* child(char32_t codePoint) const;
    bool hasChildren() const { return !children_.empty(); }
    /// A sequence ends at this node.
    bool isEnd() const { return end_; }

private:
    CodePointTrie& findOrAddChild(char32_t codePoint);

    std::vector<CodePointTrie> children_;  // ordered by code point
    char32_t codePoint_ = 0;
    bool end_ = false;
};

}  // namespace varnekrules_54_0
