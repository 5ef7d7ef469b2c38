#include "util/xml/xpath.h"

#include <algorithm>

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
    if (b.empty()) {
        return a.empty() ? PathMatch::Complete : PathMatch::None;
    }
    if (a.empty()) {
        return PathMatch::Beginning;
    }
    if (a.front().kind == StepKind::AnyDepth || b.front().kind == StepKind::AnyDepth) {
        return std::max({compareXPaths(a, b.subspan(1)), compareXPaths(a.subspan(1), b.subspan(1)),
                         compareXPaths(a.subspan(1), b)});
    }
    return a.front().agreesWith(b.front()) ? compareXPaths(a.subspan(1), b.subspan(1)) : PathMatch::None;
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
