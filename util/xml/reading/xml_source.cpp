#include "util/xml/reading/xml_source.h"

#include <algorithm>

#include "util/text/utf8.h"

namespace tavo::util::xml {
namespace {

std::size_t byteOrderMarkSize(std::string_view text) {
    constexpr std::string_view marks[] = {utf8str::utf8ByteOrderMark, "\xFE\xFF", "\xFF\xFE"};
    for (const std::string_view mark : marks) {
        if (text.starts_with(mark)) {
            return mark.size();
        }
    }
    return 0;
}

}  // namespace

// The parser does not count a byte-order mark in its offsets.
XmlSource::XmlSource(std::string_view text) : text_(text), byteOrderMarkSize_(byteOrderMarkSize(text)) {}

std::string_view XmlSource::slice(std::size_t begin, std::size_t end) const {
    if (begin > end || end > text_.size()) {
        throw XmlReaderHandlerException("Fehler beim Einlesen der XML-Daten: Position ausserhalb der Daten");
    }
    return text_.substr(begin, end - begin);
}

std::optional<std::string_view> nextAttributeValue(std::string_view& tag) {
    // No name holds a quote, so the next one opens a value.
    const auto* const opening = std::ranges::find_if(tag, [](char c) { return c == '"' || c == '\''; });
    const auto* const closing = opening == tag.end() ? tag.end() : std::find(opening + 1, tag.end(), *opening);
    if (closing == tag.end()) {
        return std::nullopt;
    }
    tag = std::string_view(closing + 1, tag.end());
    return std::string_view(opening + 1, closing);
}

}  // namespace tavo::util::xml
