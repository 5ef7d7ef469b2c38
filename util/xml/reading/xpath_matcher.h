#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "util/xml/xpath.h"

namespace tavo::util::xml {

/// Follows a walk through a document, and knows at each place for which of its paths compareXPaths() would answer
/// Complete. A step costs one comparison for each path that can still match, however deep the walk is.
class XPathMatcher {
public:
    /// Paths are numbered from 0 as they are added, which must be before the walk begins.
    void add(XPath path);

    void enter(const XPathStep& step);
    void leave();

    /// The numbers of the paths that match the current place, in ascending order.
    std::span<const std::size_t> matches() const { return std::span(matches_).subspan(level_.firstMatch); }
    /// Whether a path can match an attribute or a descendant of the current place.
    bool canMatchBelow() const { return candidates_.size() > level_.firstCandidate; }

private:
    /// A path whose steps before `position` match the current place.
    struct Candidate {
        std::size_t path;
        std::size_t position;
    };

    /// Where one place's share of the two stacks begins.
    struct Level {
        std::size_t firstCandidate = 0;
        std::size_t firstMatch = 0;
    };

    void reach(Candidate candidate);

    std::vector<XPath> paths_;
    std::vector<Candidate> candidates_;
    std::vector<std::size_t> matches_;
    Level level_;
    std::vector<Level> outerLevels_;
};

}  // namespace tavo::util::xml
