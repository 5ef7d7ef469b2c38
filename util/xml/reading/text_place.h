#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tavo::util::xml {

/// Where the lines of a text end. In XML 1.0 they end at LF, CR or CR LF; XML 1.1 adds NEL and LINE SEPARATOR, and
/// takes CR NEL as one line end.
enum class LineEnds {
    Xml10,
    Xml11,
};

/// A place in a text as the parser tells it: a line counts from 1 the line ends before it, and a column counts from 1
/// the UTF-16 units of the characters before it on its line. An editor shows the same place, but where the character
/// behind "<?xml" at the start ends a line, which the parser counts as a column.
struct TextPlace {
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

/// The place of the byte at `offset`, in a text that is UTF-8 before it. An offset beyond the text stands for its end.
TextPlace placeOf(std::string_view text, std::size_t offset, LineEnds lineEnds = LineEnds::Xml10);

/// The offset of the first byte at or behind `from` that does not begin a well-formed UTF-8 character, or npos. The
/// search begins with the character that holds the byte at `from`, in a text that is UTF-8 before it. Overlong forms,
/// surrogates and code points beyond U+10FFFF are not well-formed.
std::size_t firstByteNotUtf8(std::string_view text, std::size_t from = 0);

}  // namespace tavo::util::xml
