#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "util/text/strings.h"

namespace tavo::zeb2 {

/// How many bytes a Base64 text stands for. Padding, line breaks and other foreign characters do not count.
constexpr std::size_t base64DecodedLength(std::string_view text) {
    const auto isSymbol = [](unsigned char c) { return util::isAsciiAlnum(c) || c == '+' || c == '/'; };
    return static_cast<std::size_t>(std::ranges::count_if(text, isSymbol)) * 3 / 4;
}

}  // namespace tavo::zeb2
