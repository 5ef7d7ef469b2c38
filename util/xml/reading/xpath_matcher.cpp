/*
 * Follows all paths at once on two stacks, one of open path positions and one of completed paths.
 * `level_` marks where the current place's share of both begins. Entering derives a new share from
 * the outer one and leaving cuts it off, so the two calls must pair up.
 */
#include "util/xml/reading/xpath_matcher.h"

#include <utility>

namespace tavo::util::xml {

void XPathMatcher::add(XPath path) {
    paths_.push_back(std::move(path));
    reach({paths_.size() - 1, 0});
}

void XPathMatcher::enter(const XPathStep& step) {
    const Level outer = outerLevels_.emplace_back(level_);
    level_ = {candidates_.size(), matches_.size()};
    for (std::size_t i = outer.firstCandidate; i < level_.firstCandidate; ++i) {
        // A copy, because reach() appends to `candidates_` and may move its storage.
        const Candidate candidate = candidates_[i];
        const XPathStep& wanted = paths_[candidate.path][candidate.position];
        if (wanted.kind == StepKind::AnyDepth) {
            reach(candidate);
        }
        if (wanted.kind == StepKind::AnyDepth || wanted.agreesWith(step)) {
            reach({candidate.path, candidate.position + 1});
        }
    }
}

void XPathMatcher::leave() {
    // The cuts come first, as they need the level being left.
    candidates_.resize(level_.firstCandidate);
    matches_.resize(level_.firstMatch);
    level_ = outerLevels_.back();
    outerLevels_.pop_back();
}

void XPathMatcher::reach(Candidate candidate) {
    const XPath& path = paths_[candidate.path];
    if (candidate.position == path.size()) {
        matches_.push_back(candidate.path);
        return;
    }
    // Candidates arrive in ascending order, so one that does not lie behind the last is known already.
    if (canMatchBelow() && candidates_.back().path == candidate.path &&
        candidates_.back().position >= candidate.position) {
        return;
    }
    candidates_.push_back(candidate);
    // With the steps a, any depth, b, entering a opens positions 1 and 2, so a b directly inside
    // it matches too.
    const bool mayBeSkipped =
        path[candidate.position].kind == StepKind::AnyDepth && candidate.position + 1 < path.size();
    if (mayBeSkipped) {
        reach({candidate.path, candidate.position + 1});
    }
}

}  // namespace tavo::util::xml
