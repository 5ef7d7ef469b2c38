#include "host/standin/print/win_ansi.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace tavo::standin {
namespace {

/// The characters from 0x80 to 0x9F, where WinAnsi differs from Latin-1.
constexpr std::string_view extraCharacters[] = {
    "€", "",  "‚", "ƒ", "„", "…", "†", "‡", "ˆ", "‰", "Š", "‹", "Œ", "", "Ž", "",
    "",  "‘", "’", "“", "”", "•", "–", "—", "˜", "™", "š", "›", "œ", "", "ž", "Ÿ",
};

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

/// `character` is one byte and the continuation bytes behind it.
char encode(std::string_view character) {
    const char lead = character.front();
    if (character.size() == 1 && lead >= ' ' && lead <= '~') {
        return lead;
    }
    if (character == "\t" || character == "\n" || character == "\r") {
        return ' ';
    }
    if (character.size() == 2 && character >= "\u00A0" && character <= "\u00FF") {
        return static_cast<char>((lead & 0x03) << 6 | (character[1] & 0x3F));
    }
    const auto* const extra = std::ranges::find(extraCharacters, character);
    return extra == std::end(extraCharacters) ? '?' : static_cast<char>(0x80 + (extra - extraCharacters));
}

}  // namespace

std::string toWinAnsi(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = std::find_if_not(utf8.begin() + 1, utf8.end(), isContinuation) - utf8.begin();
        text += encode(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return text;
}

}  // namespace tavo::standin
