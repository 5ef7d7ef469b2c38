#pragma once

#include <string>
#include <string_view>

// Paths of fields and containers, such as "/Form/Group/Field". A view that is returned points into the argument.
namespace varnekrules_54_0 {

int countSlashes(std::string_view text);

/// The index level of the last segment: 0 for "/A", 2 for "/A/B/C", -1 for the empty text.
int pathDepth(std::string_view path);

/// Puts a "/" in front, even of another one.
std::string withLeadingSlash(std::string_view text);

/// The path down to and including the segment at `level`; all of it when it is not that deep.
std::string_view pathPrefix(std::string_view path, int level);

/// Whether `path` lies below `prefix`, which may end in "/". No path lies below itself.
bool isPathPrefix(std::string_view prefix, std::string_view path);

/// "A" for "/A/B" and for "/A". Throws `std::out_of_range` for the empty text.
std::string_view firstPathSegment(std::string_view path);

/// What follows the last "/"; the whole text when it has none.
std::string_view lastPathSegment(std::string_view path);

/// What precedes the last "/", so nothing for "/A"; the whole text when it has none.
std::string_view parentPath(std::string_view path);

}  // namespace varnekrules_54_0
