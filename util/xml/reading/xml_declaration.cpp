#include "util/xml/reading/xml_declaration.h"

#include <algorithm>

namespace tavo::util::xml {
namespace {

// Before the parser knows the version, it takes only these for white space.
constexpr std::string_view declarationSpace = " \t\r\n";

bool isAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A letter, then letters, digits, ".", "_" and "-".
bool isEncodingName(std::string_view value) {
    const auto fits = [](char c) { return isAsciiLetter(c) || isDigit(c) || c == '.' || c == '_' || c == '-'; };
    return !value.empty() && isAsciiLetter(value.front()) && std::ranges::all_of(value, fits);
}

std::size_t behindSpace(std::string_view text, std::size_t at) {
    return std::min(text.find_first_not_of(declarationSpace, at), text.size());
}

/// Whether what follows the values read at `at` may end a declaration: white space and the standalone declaration, or
/// the end.
bool mayEndAt(std::string_view text, std::size_t at) {
    const std::size_t next = behindSpace(text, at);
    return text.substr(next).starts_with("?>") || (next != at && text.substr(next).starts_with("standalone"));
}

/// The value of `name = "value"` behind white space at `at`, which then moves behind the closing quote.
std::optional<std::string_view> valueAt(std::string_view text, std::size_t& at, std::string_view name) {
    std::size_t next = behindSpace(text, at);
    if (next == at || !text.substr(next).starts_with(name)) {
        return std::nullopt;
    }
    next = behindSpace(text, next + name.size());
    if (next == text.size() || text[next] != '=') {
        return std::nullopt;
    }
    next = behindSpace(text, next + 1);
    if (next == text.size() || (text[next] != '"' && text[next] != '\'')) {
        return std::nullopt;
    }
    const std::size_t closing = text.find(text[next], next + 1);
    if (closing == std::string_view::npos) {
        return std::nullopt;
    }
    at = closing + 1;
    return text.substr(next + 1, closing - next - 1);
}

}  // namespace

std::optional<XmlDeclaration> readXmlDeclaration(std::string_view text) {
    constexpr std::string_view opening = "<?xml";
    if (!text.starts_with(opening)) {
        return std::nullopt;
    }
    std::size_t at = opening.size();
    // The parser takes any version of XML 1, and the rules of 1.1 for "1.1" alone.
    const auto version = valueAt(text, at, "version");
    if (!version || !version->starts_with("1.")) {
        return std::nullopt;
    }
    XmlDeclaration declaration{.version = *version, .encoding = {}, .end = at};
    if (const auto encoding = valueAt(text, at, "encoding")) {
        if (!isEncodingName(*encoding)) {
            return std::nullopt;
        }
        declaration.encoding = *encoding;
        declaration.end = at;
    }
    return mayEndAt(text, declaration.end) ? std::optional(declaration) : std::nullopt;
}

LineEnds lineEndsOf(std::string_view text) {
    const auto declaration = readXmlDeclaration(text);
    return declaration && declaration->version == "1.1" ? LineEnds::Xml11 : LineEnds::Xml10;
}

}  // namespace tavo::util::xml
