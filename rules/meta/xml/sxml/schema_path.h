#pragma once

#include <string>
#include <string_view>
#include <vector>

// Paths into standard schema XML. A step is "/{namespace}:name"; the namespace may be empty and may hold "/", and the
// name of an attribute begins with "@".

namespace varnekrules_54_0 {

std::string elementStep(std::string_view namespaceUri, std::string_view localName);
std::string attributeStep(std::string_view namespaceUri, std::string_view localName);

/// The paths of the steps that enclose the last one, outermost first. They point into `path`.
std::vector<std::string_view> enclosingPaths(std::string_view path);
/// All but the last step; the whole of a path without any "{".
std::string_view withoutLastStep(std::string_view path);
/// The name of the last step, with its "@"; the whole of a path without any ":".
std::string_view lastStepName(std::string_view path);

/// The path as it stands in a document, where sequence groups have no element.
std::string withoutSequenceGroups(std::string_view path);
/// The path as messages give it: "/{}:A/{}:@art" becomes "/A/@art".
std::string withoutNamespaces(std::string_view path);

}  // namespace varnekrules_54_0
