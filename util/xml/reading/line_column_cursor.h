#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tavo::util::xml {

/// Finds where a line and column of the parser lie in a UTF-8 text, so that the parser need not keep the offset of
/// every character it reads. Lines end at LF, CR or CR LF, and a column is a UTF-16 unit, counted from 1; the text
/// begins behind its byte-order mark.
///
/// The places asked for must come in the order of the text, and always with the same text.
class LineColumnCursor {
public:
    /// Whether the parser counts the lines and columns of this UTF-8 text as the cursor does. It does not for a text
    /// with NEL or LINE SEPARATOR, which it counts as a column in one place and as none in another, nor for one with a
    /// line break within the XML declaration, which it does not count at all.
    static bool canFollow(std::string_view text);

    /// The offset of the place, or the text's size for one beyond it.
    std::size_t offsetOf(std::string_view text, std::uint64_t line, std::uint64_t column);

private:
    /// Where a byte occurs next in the text. Each place is searched for once the cursor has passed the one before, so
    /// that crossing all the lines of a text searches it once, whatever its line ends are.
    class NextByte {
    public:
        explicit NextByte(char byte) : byte_(byte) {}

        /// The first place at or behind `offset` that holds the byte, or `npos`; `offset` may only grow.
        std::size_t from(std::string_view text, std::size_t offset);

    private:
        char byte_;
        std::optional<std::size_t> place_;
    };

    void goToLine(std::string_view text, std::uint64_t line);

    std::size_t offset_ = 0;
    std::uint64_t line_ = 1;
    std::uint64_t column_ = 1;
    NextByte nextCarriageReturn_{'\r'};
    NextByte nextLineFeed_{'\n'};
};

}  // namespace tavo::util::xml
