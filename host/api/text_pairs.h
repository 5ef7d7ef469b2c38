#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tavo::plugin2::iface {

/// Pairs of texts whose order matters and whose first halves may repeat.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace tavo::plugin2::iface
