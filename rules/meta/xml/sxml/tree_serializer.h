#pragma once

#include <string>

namespace varnekrules_54_0 {

class InstanceNode;

/// The children of `root` as pretty-printed UTF-8 without an XML declaration. An empty element stands in for every
/// missing lower instance. Throws `std::runtime_error` when a name or a value cannot be written.
std::string serializeTree(const InstanceNode& root);

}  // namespace varnekrules_54_0
