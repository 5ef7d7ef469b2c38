#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "util/text/number_text.h"
#include "util/text/strings.h"

// What the patterns of dates and of times have in common.

namespace tavo::util {

/// A token of a pattern, and the text that it stands for.
struct PatternToken {
    std::string_view token;
    std::string_view text;
};

/// Replaces one token after the other, each in the whole pattern.
inline std::string expandPattern(std::string_view pattern, std::initializer_list<PatternToken> tokens) {
    std::string text(pattern);
    for (const PatternToken& token : tokens) {
        text = replaceAll(text, token.token, token.text);
    }
    return text;
}

/// At least `width` digits, behind the sign.
inline std::string paddedNumber(int number, std::size_t width) {
    return zeroPad(std::to_string(number), width);
}

}  // namespace tavo::util
