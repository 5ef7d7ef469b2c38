/*
 * Turns raw XML text into its meaning in two separate passes, one that drops comments and one that
 * resolves references. Both step through the text with firstPiece(), which hands over a comment,
 * CDATA section or processing instruction whole, so that nothing inside one is taken for a
 * reference or a comment. A reference that cannot be read ends the decoding with an exception, and
 * no partial text is returned.
 */
#include "util/xml/references.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "util/text/conversions.h"
#include "util/text/letter_case.h"
#include "util/text/utf8.h"
#include "util/xml/xml_result_set.h"

namespace tavo::util::xml {
namespace {

constexpr std::size_t npos = std::string_view::npos;
constexpr std::uint32_t lastCodePoint = 0x10FFFF;
constexpr std::string_view commentOpening = "<!--";

/// Markup within which "&" and "<" mean nothing.
struct LiteralSection {
    std::string_view opening;
    std::string_view closing;
};

constexpr LiteralSection literalSections[] = {{commentOpening, "-->"}, {"<![CDATA[", "]]>"}, {"<?", "?>"}};

struct Entity {
    std::string_view name;
    char character;
};

constexpr Entity predefinedEntities[] = {{"amp", '&'}, {"apos", '\''}, {"gt", '>'}, {"lt", '<'}, {"quot", '"'}};

/// The literal section that the text begins with, or else the plain text up to the next "<" or "&".
std::string_view firstPiece(std::string_view text) {
    for (const LiteralSection& section : literalSections) {
        if (text.starts_with(section.opening)) {
            // From position 2, so that a comment's closing may share the dashes of its opening.
            const std::size_t closing = text.find(section.closing, 2);
            // An unclosed CDATA section or processing instruction, like an unclosed comment, takes
            // all that is left.
            return closing == npos ? text : text.substr(0, closing + section.closing.size());
        }
    }
    // The search begins at the second character, so a piece is never empty and the callers' loops
    // move on: "<b>x&amp;" gives "<b>x". The text itself must not be empty.
    return {text.begin(), std::find_if(text.begin() + 1, text.end(), [](char c) { return c == '<' || c == '&'; })};
}

[[noreturn]] void refuse(const std::string& what) {
    throw XmlResultSet::ParseException("Fehler beim Aufloesen einer XML-Entitaet: " + what + " nicht zulaessig bei ");
}

[[noreturn]] void refuseUnreadable() {
    refuse("Referenz");
}

char32_t codePointOf(std::string_view number) {
    const bool hexadecimal = number.starts_with('x');
    const std::string_view digits = number.substr(hexadecimal ? 1 : 0);
    const char* const end = digits.data() + digits.size();
    std::uint32_t value = 0;
    const auto result = std::from_chars(digits.data(), end, value, hexadecimal ? 16 : 10);
    // A number too big for 32 bits leaves `value` at 0 and is caught by the error code below, as
    // are trailing characters. "x41" and "65" both give 65, while a capital X is refused.
    if (digits.empty() || value > lastCodePoint) {
        refuse("Zeichen #" + toString(value));
    }
    if (result.ec != std::errc{} || result.ptr != end) {
        refuseUnreadable();
    }
    return value;
}

char characterOf(std::string_view entityName) {
    const std::string lowerCaseName = utf8str::toLower(entityName);
    const auto* const entity = std::ranges::find(predefinedEntities, lowerCaseName, &Entity::name);
    if (entity == std::end(predefinedEntities)) {
        refuseUnreadable();
    }
    return entity->character;
}

/// Appends what the reference at the start of the text stands for, and answers its length.
std::size_t decodeReference(std::string_view text, std::string& out) {
    const std::size_t semicolon = text.find(';');
    if (semicolon == npos) {
        refuseUnreadable();
    }
    // In "&lt;" the semicolon is at 3, so the name is the 2 characters before it, and the length
    // answered is 4.
    const std::string_view name = text.substr(1, semicolon - 1);
    if (name.starts_with('#')) {
        utf8str::writeUtf8CodePoint(out, codePointOf(name.substr(1)));
    } else {
        out += characterOf(name);
    }
    return semicolon + 1;
}

}  // namespace

std::string decodeReferences(std::string_view raw) {
    std::string decoded;
    while (!raw.empty()) {
        if (raw.starts_with('&')) {
            // Decoded text goes straight to the output and is not read again, so "&amp;lt;"
            // becomes "&lt;" and not "<".
            raw.remove_prefix(decodeReference(raw, decoded));
        } else {
            const std::string_view piece = firstPiece(raw);
            decoded += piece;
            raw.remove_prefix(piece.size());
        }
    }
    return decoded;
}

void stripXmlComments(std::string& raw) {
    if (raw.find(commentOpening) == npos) {
        return;
    }
    std::string kept;
    for (std::string_view rest = raw; !rest.empty();) {
        const std::string_view piece = firstPiece(rest);
        if (!piece.starts_with(commentOpening)) {
            kept += piece;
        }
        rest.remove_prefix(piece.size());
    }
    // Assigned only after the loop, since `rest` looks into `raw` until then.
    raw = std::move(kept);
}

}  // namespace tavo::util::xml
