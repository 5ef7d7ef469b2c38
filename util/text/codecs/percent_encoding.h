#pragma once

#include <string>
#include <string_view>

namespace tavo::util {

/// Writes the bytes below 0x20 and from 0x80, and the characters of "$&+,/:;=?@ #%", as "%" and two hexadecimal digits.
std::string percentEncode(std::string_view text);

/// Reads the two characters behind each "%" as std::stoi does in base 16. Throws std::invalid_argument when they hold
/// no number.
std::string percentDecode(std::string_view text);

}  // namespace tavo::util
