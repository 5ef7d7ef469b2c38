#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavo::util::xml {

/// A place in a text as an editor shows it: lines end at LF, CR or CR LF, and a column counts from 1 the UTF-16 units
/// of the characters before it on its line, as the parser does.
struct TextPlace {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

/// The place of the byte at `offset`, in a text that is UTF-8 before it. An offset beyond the text stands for its end.
TextPlace placeOf(std::string_view text, std::size_t offset);

/// The offset of the first byte that does not begin a well-formed UTF-8 character, or npos. Overlong forms,
/// surrogates and code points beyond U+10FFFF are not well-formed.
std::size_t firstByteNotUtf8(std::string_view text);

}  // namespace tavo::util::xml
