#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavo::print2 {

/// The pieces of a list in a template, untrimmed. Empty pieces are kept; the empty text has none.
std::vector<std::string> PrintUtil_splitStringX(std::string_view text, char separator);

}  // namespace tavo::print2
