/*
 * Turns bytes into "%" and two hexadecimal digits and back. It works on bytes, not characters, so
 * "ä" in UTF-8 becomes "%C3%A4". The percent sign is itself escaped, as "%25", which keeps encoded
 * text unambiguous, and a "+" is decoded as itself, not as a blank.
 */
#include "util/text/codecs/percent_encoding.h"

#include <stdexcept>

#include "util/text/conversions.h"

namespace tavo::util {
namespace {

constexpr std::string_view reservedChars = "$&+,/:;=?@ #%";

char byteOf(std::string_view hexDigits) {
    try {
        return static_cast<char>(std::stoi(std::string(hexDigits), nullptr, 16));
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("invalid stoi argument");
    }
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x80 || reservedChars.find(c) != std::string_view::npos) {
            encoded.append("%").append(toHex(byte, true));
        } else {
            encoded += c;
        }
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%') {
            // Behind a "%" at the very end the view is empty, which std::stoi refuses.
            decoded += byteOf(text.substr(i + 1, 2));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace tavo::util
