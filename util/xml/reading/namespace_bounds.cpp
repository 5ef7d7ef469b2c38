/*
 * Walks the text once from "<" to "<" and finds the first start tag that brings too many namespace
 * declarations into scope or holds too many prefixed attributes. One offset passes from step to
 * step: the byte after "<" chooses the reader, and the reader answers where the search goes on.
 * The scope is the state shared between tags; start tags open it and end tags close it. A refusal
 * is stored as the fault and answered as npos, so it ends the walk just as the end of the text
 * does.
 */
#include "util/xml/reading/namespace_bounds.h"

#include <array>

namespace tavo::util::xml {
namespace {

constexpr std::size_t npos = std::string_view::npos;

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The bytes that end the name of an element or an attribute in a start tag.
constexpr auto endsName = [] {
    std::array<bool, 256> table{};
    for (const char c : std::string_view(" \t\r\n=>/")) {
        // The cast keeps the index in 0 to 255: where char is signed, a byte of a UTF-8 sequence
        // would otherwise be negative.
        table[static_cast<unsigned char>(c)] = true;
    }
    return table;
}();

bool declaresNamespace(std::string_view attributeName) {
    // The colon belongs to the test: "xmlns:a" declares a namespace, "xmlnsa" does not.
    return attributeName == "xmlns" || attributeName.starts_with("xmlns:");
}

/// Goes from one "<" to the next, and keeps count of the declarations of the open elements. Every step answers the
/// offset behind what it read, or npos when the text ends first; none ever goes back.
class NamespaceCounter {
public:
    explicit NamespaceCounter(std::string_view text) : text_(text) {}

    std::optional<NamespaceFault> run() {
        // A search from npos or from the text's size finds nothing, so those answers end the loop
        // without a check of their own.
        for (std::size_t at = text_.find('<'); at != npos; at = text_.find('<', at)) {
            // A "<" that is the last byte goes to readStartTag, which finds nothing behind it and
            // answers npos.
            switch (at + 1 < text_.size() ? text_[at + 1] : '\0') {
                case '!': at = skipDeclaration(at); break;
                case '?': at = skipPast(at + 2, "?>"); break;
                case '/': at = readEndTag(at + 2); break;
                default: at = readStartTag(at);
            }
        }
        return fault_;
    }

private:
    std::size_t skipPast(std::size_t from, std::string_view end) const {
        const std::size_t found = text_.find(end, from);
        return found == npos ? npos : found + end.size();
    }

    std::size_t skipQuoted(std::size_t quote) const {
        const std::size_t closing = text_.find(text_[quote], quote + 1);
        return closing == npos ? npos : closing + 1;
    }

    /// A comment, a CDATA section or a document type.
    std::size_t skipDeclaration(std::size_t at) const {
        const std::string_view markup = text_.substr(at);
        if (markup.starts_with("<!--")) {
            return skipPast(at + 4, "-->");
        }
        if (markup.starts_with("<![CDATA[")) {
            return skipPast(at + 9, "]]>");
        }
        return skipDocumentType(at + 2);
    }

    /// Its internal subset may hold quoted literals, comments and processing instructions with any character in them.
    std::size_t skipDocumentType(std::size_t from) const {
        // A ">" ends the document type only outside the subset: in "<!DOCTYPE r [<!ELEMENT r
        // ANY>]>" the first one is passed over and the second one ends it.
        bool inSubset = false;
        std::size_t at = from;
        while (at < text_.size()) {
            const char c = text_[at];
            const std::string_view rest = text_.substr(at);
            if (c == '"' || c == '\'') {
                at = skipQuoted(at);
            } else if (inSubset && rest.starts_with("<!--")) {
                // Comments go as a whole, since an apostrophe in one, as in "don't", would
                // otherwise open a literal and swallow the markup behind it.
                at = skipPast(at + 4, "-->");
            } else if (inSubset && rest.starts_with("<?")) {
                at = skipPast(at + 2, "?>");
            } else if (c == '>' && !inSubset) {
                return at + 1;
            } else {
                if (c == '[') {
                    inSubset = true;
                } else if (c == ']') {
                    inSubset = false;
                }
                ++at;
            }
        }
        return npos;
    }

    std::size_t readEndTag(std::size_t from) {
        // Names are not compared: any end tag closes the innermost open element.
        scope_.close();
        const std::size_t end = text_.find('>', from);
        return end == npos ? npos : end + 1;
    }

    std::size_t readStartTag(std::size_t tagStart) {
        std::size_t declarations = 0;
        std::size_t prefixed = 0;
        // The element's own name is skipped first, so its prefix does not count as that of an
        // attribute.
        std::size_t at = nameEnd(tagStart + 1);
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '>') {
                // Only here do the declarations join the scope, after fits has accepted them for
                // each attribute.
                scope_.open(declarations);
                return at + 1;
            }
            if (c == '/' && at + 1 < text_.size() && text_[at + 1] == '>') {
                // An empty element has no content and no end tag, so it must not be opened:
                // nothing would close it, and its declarations would stay in scope.
                return at + 2;
            }
            if (isSpace(c) || c == '/') {
                ++at;
            } else {
                const std::size_t end = nameEnd(at);
                const std::string_view name = text_.substr(at, end - at);
                // This test comes before the one for a colon, or "xmlns:a" would count as a
                // prefixed attribute.
                if (declaresNamespace(name)) {
                    ++declarations;
                } else if (name.find(':') != npos) {
                    ++prefixed;
                }
                // Checked at each attribute, so the tag is refused as soon as it goes too far.
                // With 30 declarations in scope, a tag may add two; its third would make 33.
                if (!scope_.fits(declarations)) {
                    return refuse(NamespaceExcess::Declarations, tagStart);
                }
                if (prefixed > maxPrefixedAttributes) {
                    return refuse(NamespaceExcess::PrefixedAttributes, tagStart);
                }
                // The value is skipped from quote to quote, so that a ">" or "/>" inside it does
                // not end the tag.
                const std::size_t quote = text_.find_first_of("\"'", end);
                at = quote == npos ? npos : skipQuoted(quote);
            }
        }
        return npos;
    }

    /// Where a name that begins at the offset ends.
    std::size_t nameEnd(std::size_t from) const {
        std::size_t at = from;
        while (at < text_.size() && !endsName[static_cast<unsigned char>(text_[at])]) {
            ++at;
        }
        return at;
    }

    std::size_t refuse(NamespaceExcess excess, std::size_t tagStart) {
        fault_ = NamespaceFault{excess, tagStart};
        return npos;
    }

    std::string_view text_;
    NamespaceScope scope_;
    std::optional<NamespaceFault> fault_;
};

}  // namespace

std::optional<NamespaceFault> findNamespaceExcess(std::string_view text) {
    return NamespaceCounter(text).run();
}

std::string describe(NamespaceExcess excess) {
    switch (excess) {
        case NamespaceExcess::Declarations:
            return "liegt im Bereich von mehr als " + std::to_string(maxNamespacesInScope) +
                   " Namensraum-Deklarationen";
        case NamespaceExcess::PrefixedAttributes:
            return "hat mehr als " + std::to_string(maxPrefixedAttributes) + " Attribute mit Praefix";
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

}  // namespace tavo::util::xml
