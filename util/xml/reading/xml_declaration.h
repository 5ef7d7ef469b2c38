#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "util/xml/reading/text_place.h"

namespace tavo::util::xml {

/// What the XML declaration at the start of a text names.
struct XmlDeclaration {
    std::string_view version;
    /// Empty where the declaration names none.
    std::string_view encoding;
    /// The offset behind the closing quote of the last of the two.
    std::size_t end = 0;
};

/// The declaration at the very start of a text that begins behind its byte-order mark, read by the rules that the
/// parser applies: "<?xml", then the version and, if it follows, the encoding, each written as a name and a quoted
/// value with an equals sign between them, after white space, and then white space or the end of the declaration.
/// Nullopt where the text has no declaration, or one that is not written so.
std::optional<XmlDeclaration> readXmlDeclaration(std::string_view text);

/// Where the parser ends the lines of a text that begins behind its byte-order mark: by the rules of XML 1.1 where
/// the declaration names that version.
LineEnds lineEndsOf(std::string_view text);

}  // namespace tavo::util::xml
