#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "util/xml/reading/line_column_cursor.h"

namespace tavo::util::xml {

/// A document that the reader refuses although the parser would go on.
class XmlReaderHandlerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where an element lies in the text. In an empty-element tag, the last three are the same.
struct ElementOffsets {
    std::size_t start = 0;
    std::size_t contentStart = 0;
    std::size_t contentEnd = 0;
    std::size_t end = 0;
};

/// The text that is being read. Every slice of it is made here.
class XmlSource {
public:
    explicit XmlSource(std::string_view text);

    std::size_t size() const { return text_.size(); }
    /// What the parser reads of the text.
    std::string_view withoutByteOrderMark() const { return text_.substr(byteOrderMarkSize_); }
    /// The offset in the text that an offset of the parser stands for.
    std::size_t offsetOf(std::size_t parserOffset) const { return parserOffset + byteOrderMarkSize_; }
    /// The offset in the text of a line and column of the parser.
    std::size_t offsetOf(LineColumnCursor& cursor, std::uint64_t line, std::uint64_t column) const {
        return offsetOf(cursor.offsetOf(withoutByteOrderMark(), line, column));
    }
    /// Throws XmlReaderHandlerException unless the range lies within the text.
    std::string_view slice(std::size_t begin, std::size_t end) const;

private:
    std::string_view text_;
    std::size_t byteOrderMarkSize_;
};

/// Cuts the next attribute off what is left of a well-formed start tag, and answers what stands between its quotes.
std::optional<std::string_view> nextAttributeValue(std::string_view& tag);

}  // namespace tavo::util::xml
