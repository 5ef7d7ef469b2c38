#pragma once

#include <algorithm>
#include <string>

namespace tavo::standin {

/// `text` with each control character replaced by a blank. A request may carry such characters (XML 1.1 admits them
/// as references), and what it says must neither break a line nor steer a terminal.
inline std::string withoutControlCharacters(std::string text) {
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; }, ' ');
    return text;
}

}  // namespace tavo::standin
