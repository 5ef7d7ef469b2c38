#pragma once

#include <string>
#include <string_view>

namespace tavo::util::utf8str {

/// Map the letters for which the character table has another case, and copy everything else, the sharp s, Greek and
/// Cyrillic included. The j with caron (U+01F0) has no capital of its own and pairs with "J" and a combining caron.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);

}  // namespace tavo::util::utf8str
