#pragma once

#include <optional>
#include <string_view>

namespace tavo::zeb2 {

/// Whether the text is "rc", a day of the year in three digits, 26 more symbols and the check symbol.
bool isValidRabeId(std::string_view text);

/// What keeps the text from being a version-4 UUID in either case; nothing when it is one.
std::optional<std::string_view> checkUuidFormat(std::string_view text);

}  // namespace tavo::zeb2
