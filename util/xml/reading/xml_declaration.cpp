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

/// Once it has read the version 1.1, the parser takes LINE SEPARATOR for white space as well, and CR NEL for one line
/// end; NEL alone it refuses in the declaration.
std::size_t behindSpace(std::string_view text, std::size_t at, bool xml11 = false) {
    constexpr std::string_view lineSeparator = "\xE2\x80\xA8";
    constexpr std::string_view nextLine = "\xC2\x85";
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (xml11 && rest.starts_with(lineSeparator)) {
            at += lineSeparator.size();
        } else if (xml11 && rest.starts_with('\r') && rest.substr(1).starts_with(nextLine)) {
            at += 1 + nextLine.size();
        } else if (declarationSpace.find(rest.front()) != std::string_view::npos) {
            ++at;
        } else {
            break;
        }
    }
    return at;
}

/// Whether what follows the values read at `at` may end a declaration: white space and the standalone declaration, or
/// the end.
bool mayEndAt(std::string_view text, std::size_t at, bool xml11) {
    const std::size_t next = behindSpace(text, at, xml11);
    return text.substr(next).starts_with("?>") || (next != at && text.substr(next).starts_with("standalone"));
}

/// The value of `name = "value"` behind white space at `at`, which then moves behind the closing quote.
std::optional<std::string_view> valueAt(std::string_view text, std::size_t& at, std::string_view name,
                                        bool xml11 = false) {
    std::size_t next = behindSpace(text, at, xml11);
    if (next == at || !text.substr(next).starts_with(name)) {
        return std::nullopt;
    }
    next = behindSpace(text, next + name.size(), xml11);
    if (next == text.size() || text[next] != '=') {
        return std::nullopt;
    }
    next = behindSpace(text, next + 1, xml11);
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
    const bool xml11 = *version == "1.1";
    XmlDeclaration declaration{.version = *version, .encoding = {}, .end = at};
    if (const auto encoding = valueAt(text, at, "encoding", xml11)) {
        if (!isEncodingName(*encoding)) {
            return std::nullopt;
        }
        declaration.encoding = *encoding;
        declaration.end = at;
    }
    return mayEndAt(text, declaration.end, xml11) ? std::optional(declaration) : std::nullopt;
}

LineEnds lineEndsOf(std::string_view text) {
    const auto declaration = readXmlDeclaration(text);
    return declaration && declaration->version == "1.1" ? LineEnds::Xml11 : LineEnds::Xml10;
}

}  // namespace tavo::util::xml
