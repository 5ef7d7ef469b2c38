#pragma once

#include <string>
#include <string_view>

#include "util/text/utf8_strings.h"

namespace tavo::zeb2 {

/// The characters "0" to "9" of a text: what is left of a date in the box beside its Kennzahl.
inline std::string filterDigits(std::string_view text) {
    return util::utf8str::digitsOnly(text);
}

}  // namespace tavo::zeb2
