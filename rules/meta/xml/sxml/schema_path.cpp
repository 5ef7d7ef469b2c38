/*
 * Builds and takes apart schema paths by plain text search. The functions that walk a path step by
 * step rely on endOfStep, which allows for slashes inside a namespace, while the others search
 * from the end or for braces. Results of type string_view point into the argument, which must
 * outlive them.
 */
#include "rules/meta/xml/sxml/schema_path.h"

#include <algorithm>

namespace varnekrules_54_0 {
namespace {

constexpr auto npos = std::string_view::npos;

/// A step ends at the first "/" after its "}".
std::size_t endOfStep(std::string_view path, std::size_t begin) {
    // In "/{a/b}:X/{}:Y" the slash inside the braces is passed over, and the first step ends at 8.
    // Where no "}" or no later "/" is left, the search gives npos and the end of the path is
    // taken.
    return std::min(path.find('/', path.find('}', begin)), path.size());
}

bool isSequenceGroup(std::string_view step) {
    constexpr std::string_view opening = "[Sequenz";
    const std::string_view name = lastStepName(step);
    // The first character after the opening that is not a digit must be the closing bracket, so
    // "[Sequenz12]" and "[Sequenz]" match and "[Sequenz1a]" does not.
    return name.starts_with(opening) && name.ends_with(']') &&
           name.find_first_not_of("0123456789", opening.size()) == name.size() - 1;
}

}  // namespace

std::string elementStep(std::string_view namespaceUri, std::string_view localName) {
    return std::string("/{").append(namespaceUri).append("}:").append(localName);
}

std::string attributeStep(std::string_view namespaceUri, std::string_view localName) {
    return elementStep(namespaceUri, "@").append(localName);
}

std::vector<std::string_view> enclosingPaths(std::string_view path) {
    std::vector<std::string_view> paths;
    for (std::size_t end = endOfStep(path, 0); end < path.size(); end = endOfStep(path, end)) {
        paths.push_back(path.substr(0, end));
    }
    return paths;
}

std::string_view withoutLastStep(std::string_view path) {
    return path.substr(0, path.rfind("/{"));
}

std::string_view lastStepName(std::string_view path) {
    const std::size_t colon = path.rfind(':');
    return colon == npos ? path : path.substr(colon + 1);
}

std::string withoutSequenceGroups(std::string_view path) {
    std::string result;
    while (!path.empty()) {
        const std::string_view step = path.substr(0, endOfStep(path, 0));
        if (!isSequenceGroup(step)) {
            result += step;
        }
        path.remove_prefix(step.size());
    }
    return result;
}

std::string withoutNamespaces(std::string_view path) {
    constexpr std::string_view closing = "}:";
    std::string result;
    while (true) {
        const std::size_t begin = path.find('{');
        const std::size_t end = path.find(closing, begin);
        if (end == npos) {
            return result.append(path);
        }
        result += path.substr(0, begin);
        path.remove_prefix(end + closing.size());
    }
}

}  // namespace varnekrules_54_0
