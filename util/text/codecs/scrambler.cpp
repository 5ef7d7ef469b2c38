#include "util/text/codecs/scrambler.h"

#include <cstddef>

namespace tavo::util {
namespace {

constexpr int ownBits = 0xA5;
constexpr int letterBits = 0x40;

/// Each byte trades half of its bits with its mirror image and is combined with the length. Its own inverse.
std::string mix(std::string_view text) {
    const auto lengthByte = static_cast<unsigned char>(text.size());
    std::string mixed;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char mirrored = text[text.size() - 1 - i];
        mixed += static_cast<char>(((text[i] & ownBits) | (mirrored & ~ownBits)) ^ lengthByte);
    }
    return mixed;
}

}  // namespace

std::string scrambleText(std::string_view text) {
    std::string scrambled;
    for (const unsigned char byte : mix(text)) {
        scrambled += static_cast<char>(letterBits | byte >> 4);
        scrambled += static_cast<char>(letterBits | (byte & 0x0F));
    }
    return scrambled;
}

std::string unscrambleText(std::string_view scrambled) {
    if (scrambled.size() % 2 != 0) {
        return {};
    }
    std::string mixed;
    for (std::size_t i = 0; i < scrambled.size(); i += 2) {
        mixed += static_cast<char>((scrambled[i] & 0x0F) << 4 | (scrambled[i + 1] & 0x0F));
    }
    return mix(mixed);
}

}  // namespace tavo::util
