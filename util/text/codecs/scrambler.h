#pragma once

#include <string>
#include <string_view>

namespace tavo::util {

/// Hides a text from a casual look, in twice as many bytes. This is no encryption.
std::string scrambleText(std::string_view text);

/// The inverse of scrambleText(); empty for an odd number of bytes.
std::string unscrambleText(std::string_view scrambled);

}  // namespace tavo::util
