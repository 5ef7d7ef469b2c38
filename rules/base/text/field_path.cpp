/*
 * Cuts slash-separated paths into prefixes, segments and parents by searching for "/", without
 * copying except where a slash is added.
 */
#include "rules/base/text/field_path.h"

#include <algorithm>
#include <stdexcept>

namespace varnekrules_54_0 {

int countSlashes(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '/'));
}

int pathDepth(std::string_view path) {
    return countSlashes(path) - 1;
}

std::string withLeadingSlash(std::string_view text) {
    return std::string("/").append(text);
}

std::string_view pathPrefix(std::string_view path, int level) {
    std::size_t end = 0;
    // Searching from end + 1 skips the leading slash: for "/A/B/C" and level 1, end goes 0, 2, 4
    // and the result is "/A/B". The loop must stop at npos, since npos + 1 wraps to 0 and would
    // restart the search.
    for (int i = 0; i <= level && end != std::string_view::npos; ++i) {
        end = path.find('/', end + 1);
    }
    return path.substr(0, end);
}

bool isPathPrefix(std::string_view prefix, std::string_view path) {
    // The slash after the prefix keeps "/A" from matching "/AB/C".
    return path.starts_with(prefix) && (prefix.ends_with('/') || path.substr(prefix.size()).starts_with('/'));
}

std::string_view firstPathSegment(std::string_view path) {
    if (path.empty()) {
        throw std::out_of_range("invalid string position");
    }
    return pathPrefix(path, 0).substr(1);
}

std::string_view lastPathSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view parentPath(std::string_view path) {
    // Without a slash rfind gives npos, and substr then returns the whole text.
    return path.substr(0, path.rfind('/'));
}

}  // namespace varnekrules_54_0
