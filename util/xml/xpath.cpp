#include "util/xml/xpath.h"

#include <algorithm>
#include <optional>

#include "util/text/conversions.h"

namespace tavo::util::xml {
namespace {

XPathStep parseStep(std::string_view segment) {
    if (segment.empty()) {
        return {.kind = StepKind::AnyDepth};
    }
    if (segment.starts_with('@')) {
        return {.name = std::string(segment.substr(1)), .kind = StepKind::Attribute};
    }
    const std::size_t open = segment.find('[');
    const std::size_t close = segment.find(']', open);
    if (close == std::string_view::npos) {
        return {.name = std::string(segment)};
    }
    return {.name = std::string(segment.substr(0, open)),
            .index = lexicalCast<int>(segment.substr(open + 1, close - open - 1))};
}

/// Compares the rests of two paths, from step i of `a` and step j of `b` on. A "//" can stand for any number of
/// steps, so the same two rests are reached in many ways: each is compared once and its answer kept, and a
/// comparison takes one step for each pair of positions at most.
class PathComparison {
public:
    PathComparison(std::span<const XPathStep> a, std::span<const XPathStep> b)
        : a_(a), b_(b), answers_((a.size() + 1) * (b.size() + 1)) {}

    PathMatch compareRests(std::size_t i, std::size_t j) {
        std::optional<PathMatch>& answer = answers_[i * (b_.size() + 1) + j];
        if (!answer) {
            answer = compareFirstSteps(i, j);
        }
        return *answer;
    }

private:
    PathMatch compareFirstSteps(std::size_t i, std::size_t j) {
        if (j == b_.size()) {
            return i == a_.size() ? PathMatch::Complete : PathMatch::None;
        }
        if (i == a_.size()) {
            return PathMatch::Beginning;
        }
        // A "//" stands for none of the other side's steps, for one, or for one and more; on either side, that makes
        // the same three pairs of rests.
        if (a_[i].kind == StepKind::AnyDepth || b_[j].kind == StepKind::AnyDepth) {
            return std::max({compareRests(i + 1, j), compareRests(i + 1, j + 1), compareRests(i, j + 1)});
        }
        return a_[i].agreesWith(b_[j]) ? compareRests(i + 1, j + 1) : PathMatch::None;
    }

    std::span<const XPathStep> a_;
    std::span<const XPathStep> b_;
    /// By i * (b_.size() + 1) + j; empty until that pair of rests has been compared.
    std::vector<std::optional<PathMatch>> answers_;
};

}  // namespace

XPath parseXPath(std::string_view text) {
    if (text.starts_with('/')) {
        text.remove_prefix(1);
    }
    XPath steps;
    while (!text.empty()) {
        const std::string_view segment = text.substr(0, text.find('/'));
        steps.push_back(parseStep(segment));
        text.remove_prefix(std::min(segment.size() + 1, text.size()));
    }
    return steps;
}

PathMatch compareXPaths(std::span<const XPathStep> a, std::span<const XPathStep> b) {
    return PathComparison(a, b).compareRests(0, 0);
}

std::string xpathToString(std::span<const XPathStep> steps) {
    std::string text;
    for (const XPathStep& step : steps) {
        switch (step.kind) {
            case StepKind::Element:
                text += '/' + step.name;
                if (step.index != XPathStep::anyIndex) {
                    text += '[' + toString(step.index) + ']';
                }
                break;
            case StepKind::Attribute: text += "/@" + step.name; break;
            case StepKind::AnyDepth: text += "//"; break;
        }
    }
    return text;
}

}  // namespace tavo::util::xml
