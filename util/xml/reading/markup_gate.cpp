#include "util/xml/reading/markup_gate.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "util/xml/reading/name_table.h"

namespace tavo::util::xml {
namespace {

constexpr std::size_t npos = std::string_view::npos;

/// The bytes that end a name in a tag, and in a declaration of the document type. The lead bytes of NEL (C2 85) and
/// LINE SEPARATOR (E2 80 A8) are marked as well: whether they end it, the bytes after them tell.
enum ByteKind : unsigned char { NameByte, EndsName, MayBeSeparator };

constexpr std::array<ByteKind, 256> byteKinds(std::string_view ending) {
    std::array<ByteKind, 256> table{};
    for (const char c : ending) {
        table[static_cast<unsigned char>(c)] = EndsName;
    }
    table[0xC2] = MayBeSeparator;
    table[0xE2] = MayBeSeparator;
    return table;
}

constexpr auto inTag = byteKinds(" \t\r\n=>/\"'");
constexpr auto inDeclaration = byteKinds(" \t\r\n>()|,?*+\"'%;[]");

/// The length of a text in UTF-8 in the parser's UTF-16 units.
std::size_t utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        length += (byte & 0xC0U) != 0x80U ? 1 : 0;
        length += byte >= 0xF0U ? 1 : 0;
    }
    return length;
}

/// The value of a digit of a character reference, or -1.
int digitOf(char c, bool hex) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    const char lower = static_cast<char>(c | 0x20);
    return hex && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The UTF-16 units of the character that a reference such as "x10000" or "65" names: two beyond U+FFFF.
std::size_t characterReferenceUnits(std::string_view digits) {
    const bool hex = digits.starts_with('x');
    std::uint32_t value = 0;
    for (const char c : hex ? digits.substr(1) : digits) {
        const int digit = digitOf(c, hex);
        if (digit < 0 || value > 0x10FFFF) {
            return 1;
        }
        value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(digit);
    }
    return value > 0xFFFF ? 2 : 1;
}

/// The length of a default as the parser holds it, in UTF-16 units: a reference counts those of its character, and CR
/// LF one line end.
std::size_t heldLength(std::string_view literal) {
    std::size_t length = 0;
    std::size_t at = 0;
    while (at < literal.size()) {
        if (literal[at] == '&') {
            const std::size_t end = literal.find(';', at);
            if (end == npos) {
                // Not well-formed: the parser refuses it.
                return length + utf16Length(literal.substr(at));
            }
            const std::string_view reference = literal.substr(at + 1, end - at - 1);
            length += reference.starts_with('#') ? characterReferenceUnits(reference.substr(1)) : 1;
            at = end + 1;
        } else if (literal.substr(at).starts_with("\r\n")) {
            ++length;
            at += 2;
        } else {
            length += utf16Length(literal.substr(at, 1));
            ++at;
        }
    }
    return length;
}

bool declaresNamespace(std::string_view attributeName) {
    return attributeName == "xmlns" || attributeName.starts_with("xmlns:");
}

/// What the document type says of an element name, which is one of the text's distinct names.
struct ElementInfo {
    /// The names of the attributes that it declares, the first declaration of each, which is the one that holds.
    std::vector<std::string_view> declared;
    /// Those of them that are namespace declarations with a default.
    std::vector<std::string_view> defaultNamespaces;
    /// What copying its defaults into one start tag counts.
    std::size_t defaultsWeight = 0;
    bool inStartTag = false;
    /// Whether each of its bytes is one of a name in a tag, so that the text holds it as a tag's name wherever its
    /// bytes stand before one that ends a name.
    bool plainInTag = false;
};

/// Goes from one "<" to the next and counts. Every step answers the offset behind what it read, or npos when the text
/// ends first or it refuses the text; none ever goes back.
class MarkupCounter {
public:
    MarkupCounter(std::string_view text, bool refuses)
        : text_(text),
          refuses_(refuses),
          nameRoom_(std::max(elementNameRoom, elementNameRoomPerByte * text.size())),
          copyRoom_(std::max(defaultCopyRoom, defaultCopyRoomPerByte * text.size())) {}

    void run() {
        for (std::size_t at = text_.find('<'); at != npos; at = nextMarkup(at)) {
            switch (at + 1 < text_.size() ? text_[at + 1] : '\0') {
                case '!': at = readDeclaration(at); break;
                case '?': at = skipPast(at + 2, "?>"); break;
                case '/': at = readEndTag(at + 2); break;
                default: at = readStartTag(at);
            }
        }
    }

    const MarkupCounts& counts() const { return counts_; }
    const std::optional<MarkupFault>& fault() const { return fault_; }

private:
    /// Where the next "<" stands from the offset on. Most tags follow one another at once.
    std::size_t nextMarkup(std::size_t from) const {
        return from < text_.size() && text_[from] == '<' ? from : text_.find('<', from);
    }

    /// The length of the white space at the offset: in XML 1.1, NEL and LINE SEPARATOR are white space as well, and
    /// in XML 1.0 they end a name and the tag is not well-formed, so that the parser reads nothing behind them.
    std::size_t separatorAt(std::size_t at) const {
        if (at >= text_.size()) {
            return 0;
        }
        const auto byteAt = [this](std::size_t offset) {
            return offset < text_.size() ? static_cast<unsigned char>(text_[offset]) : 0U;
        };
        switch (byteAt(at)) {
            case ' ':
            case '\t':
            case '\r':
            case '\n': return 1;
            case 0xC2: return byteAt(at + 1) == 0x85 ? 2 : 0;
            case 0xE2: return byteAt(at + 1) == 0x80 && byteAt(at + 2) == 0xA8 ? 3 : 0;
            default: return 0;
        }
    }

    std::size_t skipSeparators(std::size_t at) const {
        while (at < text_.size()) {
            const std::size_t length = separatorAt(at);
            if (length == 0) {
                break;
            }
            at += length;
        }
        return at;
    }

    /// Where a name that begins at the offset ends.
    std::size_t nameEnd(std::size_t from, const std::array<ByteKind, 256>& kinds) const {
        const char* const begin = text_.data();
        const char* const end = begin + text_.size();
        const char* at = begin + from;
        while (true) {
            while (at != end && kinds[static_cast<unsigned char>(*at)] == NameByte) {
                ++at;
            }
            const auto offset = static_cast<std::size_t>(at - begin);
            if (at == end || kinds[static_cast<unsigned char>(*at)] == EndsName || separatorAt(offset) != 0) {
                return offset;
            }
            ++at;
        }
    }

    std::string_view nameAt(std::size_t from, const std::array<ByteKind, 256>& kinds) const {
        return text_.substr(from, nameEnd(from, kinds) - from);
    }

    std::size_t skipPast(std::size_t from, std::string_view end) const {
        const std::size_t found = text_.find(end, from);
        return found == npos ? npos : found + end.size();
    }

    std::size_t skipQuoted(std::size_t quote) const {
        const std::size_t closing = text_.find(text_[quote], quote + 1);
        return closing == npos ? npos : closing + 1;
    }

    /// Whether a count goes beyond its bound, and the pass ends there.
    bool stopsAt(bool beyond, MarkupBound bound, std::size_t offset) {
        if (!beyond || !refuses_) {
            return false;
        }
        fault_ = MarkupFault{bound, offset};
        return true;
    }

    /// The entry of a name, made with its cost on first sight; null when the names go beyond their bound.
    ElementInfo* elementNamed(std::string_view name, std::size_t offset, bool triedExpected = false) {
        const auto [entry, isNew] = triedExpected ? names_.findHashed(name) : names_.find(name);
        if (isNew) {
            entry->plainInTag =
                std::ranges::all_of(name, [](char c) { return inTag[static_cast<unsigned char>(c)] == NameByte; });
            counts_.elementNameWeight += name.size() + elementNameCost;
            if (stopsAt(counts_.elementNameWeight > nameRoom_, MarkupBound::ElementNames, offset)) {
                return nullptr;
            }
        }
        return entry;
    }

    /// A comment, a CDATA section or a document type.
    std::size_t readDeclaration(std::size_t at) {
        const std::string_view markup = text_.substr(at);
        if (markup.starts_with("<!--")) {
            return skipPast(at + 4, "-->");
        }
        if (markup.starts_with("<![CDATA[")) {
            return skipPast(at + 9, "]]>");
        }
        return skipMarkupDeclaration(at + 2, true);
    }

    /// Answers the offset behind its "]".
    std::size_t readInternalSubset(std::size_t from) {
        std::size_t at = from;
        while (at < text_.size()) {
            const std::string_view rest = text_.substr(at);
            if (rest[0] == ']') {
                return at + 1;
            }
            if (rest.starts_with("<!--")) {
                at = skipPast(at + 4, "-->");
            } else if (rest.starts_with("<?")) {
                at = skipPast(at + 2, "?>");
            } else if (rest.starts_with("<!ELEMENT")) {
                at = readElementDeclaration(at);
            } else if (rest.starts_with("<!ATTLIST")) {
                at = readAttributeList(at);
            } else if (rest.starts_with("<!")) {
                at = skipMarkupDeclaration(at + 2);
            } else {
                ++at;
            }
        }
        return npos;
    }

    /// An entity or a notation, whose literals may hold any character; or a document type, whose external identifier
    /// may hold "[" and ">" in quotes, and whose internal subset is read on the way.
    std::size_t skipMarkupDeclaration(std::size_t from, bool isDocumentType = false) {
        std::size_t at = from;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '"' || c == '\'') {
                at = skipQuoted(at);
            } else if (c == '[' && isDocumentType) {
                at = readInternalSubset(at + 1);
            } else if (c == '>') {
                return at + 1;
            } else {
                ++at;
            }
        }
        return npos;
    }

    std::size_t readElementDeclaration(std::size_t declarationStart) {
        ++counts_.elementDeclarations;
        if (stopsAt(counts_.elementDeclarations > maxElementDeclarations, MarkupBound::ElementDeclarations,
                    declarationStart)) {
            return npos;
        }
        std::size_t at = skipSeparators(declarationStart + 9);
        const std::string_view declared = nameAt(at, inDeclaration);
        if (elementNamed(declared, declarationStart) == nullptr) {
            return npos;
        }
        at += declared.size();
        std::size_t depth = 0;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '>') {
                return at + 1;
            }
            if (c == '(') {
                ++depth;
            } else if (c == ')') {
                depth -= depth == 0 ? 0 : 1;
            } else if (const std::size_t separator = separatorAt(at); separator != 0) {
                // NEL and LINE SEPARATOR take more than one byte, none of which begins a name.
                at += separator;
                continue;
            } else if (depth != 0 && (c == '?' || c == '*' || c == '+')) {
                // Within the outermost group, the parser makes a node of each operator as well.
                ++counts_.particles;
                if (stopsAt(counts_.particles > maxParticles, MarkupBound::Particles, declarationStart)) {
                    return npos;
                }
            } else if (depth != 0 && inDeclaration[static_cast<unsigned char>(c)] != EndsName) {
                const std::string_view particle = nameAt(at, inDeclaration);
                ++counts_.particles;
                if (stopsAt(counts_.particles > maxParticles, MarkupBound::Particles, declarationStart) ||
                    (particle[0] != '#' && elementNamed(particle, declarationStart) == nullptr)) {
                    return npos;
                }
                at += particle.size();
                continue;
            }
            ++at;
        }
        return npos;
    }

    std::size_t readAttributeList(std::size_t declarationStart) {
        std::size_t at = skipSeparators(declarationStart + 9);
        const std::string_view elementName = nameAt(at, inDeclaration);
        ElementInfo* const element = elementNamed(elementName, declarationStart);
        if (element == nullptr) {
            return npos;
        }
        at = skipSeparators(at + elementName.size());
        while (at < text_.size() && text_[at] != '>') {
            const std::string_view name = nameAt(at, inDeclaration);
            if (name.empty()) {
                return skipMarkupDeclaration(at);
            }
            at = skipSeparators(at + name.size());
            at = skipAttributeType(at);
            std::optional<std::string_view> defaultValue;
            const bool isKeyword = at < text_.size() && text_[at] == '#';
            if (isKeyword) {
                const std::string_view keyword = nameAt(at, inDeclaration);
                at = skipSeparators(at + keyword.size());
                if (keyword == "#FIXED") {
                    defaultValue = literalAt(at);
                } else if (keyword != "#REQUIRED" && keyword != "#IMPLIED") {
                    return skipMarkupDeclaration(at);
                }
            } else {
                defaultValue = literalAt(at);
            }
            if (defaultValue) {
                at = skipSeparators(at + defaultValue->size() + 2);
            } else if (!isKeyword || at >= text_.size()) {
                return skipMarkupDeclaration(at);
            }
            if (!declareAttribute(*element, name, defaultValue, declarationStart)) {
                return npos;
            }
        }
        return at < text_.size() ? at + 1 : npos;
    }

    /// Behind an enumeration, a NOTATION with its enumeration, or a name.
    std::size_t skipAttributeType(std::size_t from) const {
        std::size_t at = from;
        if (at < text_.size() && text_[at] != '(') {
            const std::string_view type = nameAt(at, inDeclaration);
            at = skipSeparators(at + type.size());
            if (type != "NOTATION") {
                return at;
            }
        }
        if (at < text_.size() && text_[at] == '(') {
            const std::size_t closing = text_.find(')', at);
            return closing == npos ? npos : skipSeparators(closing + 1);
        }
        return at;
    }

    /// What stands between the quotes of a literal at the offset.
    std::optional<std::string_view> literalAt(std::size_t at) const {
        if (at >= text_.size() || (text_[at] != '"' && text_[at] != '\'')) {
            return std::nullopt;
        }
        const std::size_t closing = text_.find(text_[at], at + 1);
        if (closing == npos) {
            return std::nullopt;
        }
        return text_.substr(at + 1, closing - at - 1);
    }

    /// A default value is one unless the attribute is required or implied. The parser takes only the first
    /// declaration of an attribute of an element, and passes over the others.
    bool declareAttribute(ElementInfo& element, std::string_view name, std::optional<std::string_view> defaultValue,
                          std::size_t declarationStart) {
        if (std::ranges::find(element.declared, name) != element.declared.end()) {
            return true;
        }
        element.declared.push_back(name);
        ++counts_.declaredAttributes;
        const std::size_t length = utf16Length(name) + (defaultValue ? heldLength(*defaultValue) : 0);
        counts_.longestDeclaredAttribute = std::max(counts_.longestDeclaredAttribute, length);
        if (stopsAt(counts_.declaredAttributes > maxDeclaredAttributes, MarkupBound::DeclaredAttributes,
                    declarationStart) ||
            stopsAt(length > maxDeclaredAttributeLength, MarkupBound::DeclaredAttributeLength, declarationStart)) {
            return false;
        }
        if (defaultValue) {
            element.defaultsWeight += name.size() + defaultValue->size() + defaultCopyCost;
            if (declaresNamespace(name)) {
                element.defaultNamespaces.push_back(name);
            }
        }
        return true;
    }

    std::size_t readEndTag(std::size_t from) {
        scope_.close();
        const std::size_t end = text_.find('>', from);
        return end == npos ? npos : end + 1;
    }

    /// Whether the name of a tag that begins at the offset is the given one, which holds only bytes of a name in a
    /// tag: then its bytes and whether a name ends behind them tell.
    bool isPlainNameAt(std::size_t from, std::string_view name) const {
        const std::size_t end = from + name.size();
        if (end > text_.size() || !sameName({text_.data() + from, name.size()}, name)) {
            return false;
        }
        return end == text_.size() || inTag[static_cast<unsigned char>(text_[end])] == EndsName ||
               separatorAt(end) != 0;
    }

    /// The entry of a start tag's name, and the name's size. A name that the table expects is compared with the text
    /// in place, since most are.
    std::pair<ElementInfo*, std::size_t> startTagName(std::size_t tagStart) {
        std::size_t size = 0;
        ElementInfo* const expected = names_.findExpected([&](std::string_view name, const ElementInfo& info) {
            size = name.size();
            return info.plainInTag && isPlainNameAt(tagStart + 1, name);
        });
        if (expected != nullptr) {
            return {expected, size};
        }
        const std::string_view name = nameAt(tagStart + 1, inTag);
        return {elementNamed(name, tagStart, true), name.size()};
    }

    std::size_t readStartTag(std::size_t tagStart) {
        ++counts_.startTags;
        const auto [element, nameSize] = startTagName(tagStart);
        if (element == nullptr) {
            return npos;
        }
        if (!element->inStartTag) {
            element->inStartTag = true;
            ++counts_.distinctElementNames;
        }
        if (element->defaultsWeight != 0) {
            counts_.defaultCopies += element->defaultsWeight;
            if (stopsAt(counts_.defaultCopies > copyRoom_, MarkupBound::DefaultCopies, tagStart)) {
                return npos;
            }
        }
        Tag tag{.start = tagStart, .defaultNamespaces = element->defaultNamespaces.size()};
        std::size_t at = tagStart + 1 + nameSize;
        while (at < text_.size()) {
            const char c = text_[at];
            if (c == '>' || (c == '/' && at + 1 < text_.size() && text_[at + 1] == '>')) {
                return endStartTag(tag, c == '>') ? at + (c == '>' ? 1 : 2) : npos;
            }
            if (const std::size_t separator = separatorAt(at); separator != 0) {
                at += separator;
            } else if (c == '/' || c == '=' || c == '"' || c == '\'') {
                ++at;
            } else {
                const std::size_t end = nameEnd(at, inTag);
                if (!countAttribute(tag, *element, text_.substr(at, end - at))) {
                    return npos;
                }
                const std::size_t quote = text_.find_first_of("\"'", end);
                at = quote == npos ? npos : skipQuoted(quote);
            }
        }
        return npos;
    }

    /// What a start tag holds so far.
    struct Tag {
        std::size_t start;
        std::size_t declarations = 0;
        std::size_t prefixed = 0;
        std::size_t attributes = 0;
        /// Those that the document type adds, unless the tag writes them itself.
        std::size_t defaultNamespaces = 0;
    };

    bool countAttribute(Tag& tag, const ElementInfo& element, std::string_view name) {
        ++tag.attributes;
        if (declaresNamespace(name)) {
            ++tag.declarations;
            if (std::ranges::find(element.defaultNamespaces, name) != element.defaultNamespaces.end()) {
                --tag.defaultNamespaces;
            }
        } else if (name.find(':') != npos) {
            ++tag.prefixed;
        }
        counts_.attributes = std::max(counts_.attributes, tag.attributes);
        counts_.prefixedAttributes = std::max(counts_.prefixedAttributes, tag.prefixed);
        return !(stopsAt(scope_.inScope() + tag.declarations > maxNamespacesInScope, MarkupBound::NamespacesInScope,
                         tag.start) ||
                 stopsAt(tag.prefixed > maxPrefixedAttributes, MarkupBound::PrefixedAttributes, tag.start) ||
                 stopsAt(tag.attributes > maxAttributes, MarkupBound::Attributes, tag.start));
    }

    bool endStartTag(const Tag& tag, bool hasContent) {
        const std::size_t declarations = tag.declarations + tag.defaultNamespaces;
        counts_.namespacesInScope = std::max(counts_.namespacesInScope, scope_.inScope() + declarations);
        if (stopsAt(scope_.inScope() + declarations > maxNamespacesInScope, MarkupBound::NamespacesInScope,
                    tag.start)) {
            return false;
        }
        if (hasContent) {
            scope_.open(declarations);
        }
        return true;
    }

    std::string_view text_;
    bool refuses_;
    std::size_t nameRoom_;
    std::size_t copyRoom_;
    NamespaceScope scope_;
    NameTable<ElementInfo> names_;
    MarkupCounts counts_;
    std::optional<MarkupFault> fault_;
};

}  // namespace

std::optional<MarkupFault> findMarkupExcess(std::string_view text) {
    MarkupCounter counter(text, true);
    counter.run();
    return counter.fault();
}

MarkupCounts countMarkup(std::string_view text) {
    MarkupCounter counter(text, false);
    counter.run();
    return counter.counts();
}

std::string describe(MarkupBound bound) {
    using enum MarkupBound;
    const auto number = [](std::size_t value) { return std::to_string(value); };
    switch (bound) {
        case NamespacesInScope:
            return "liegt im Bereich von mehr als " + number(maxNamespacesInScope) + " Namensraum-Deklarationen";
        case PrefixedAttributes: return "hat mehr als " + number(maxPrefixedAttributes) + " Attribute mit Praefix";
        case Attributes: return "hat mehr als " + number(maxAttributes) + " Attribute";
        case ElementNames:
            return "bringt die verschiedenen Elementnamen ueber " + number(elementNameRoom >> 20U) + " MiB und das " +
                   number(elementNameRoomPerByte) + "-fache der Groesse der XML-Daten, wobei jeder " +
                   "Name seine Bytes und " + number(elementNameCost) + " zaehlt";
        case ElementDeclarations: return "bringt die Element-Deklarationen ueber " + number(maxElementDeclarations);
        case Particles: return "bringt die Namen und Operatoren in den Inhaltsmodellen ueber " + number(maxParticles);
        case DeclaredAttributes: return "bringt die deklarierten Attribute ueber " + number(maxDeclaredAttributes);
        case DeclaredAttributeLength:
            return "deklariert ein Attribut, dessen Name und Vorgabe mehr als " + number(maxDeclaredAttributeLength) +
                   " Zeichen zaehlen";
        case DefaultCopies:
            return "bringt die Kopien der Attribut-Vorgaben ueber " + number(defaultCopyRoom >> 20U) + " MiB und das " +
                   number(defaultCopyRoomPerByte) + "-fache der Groesse der XML-Daten, wobei jede Vorgabe die " +
                   "Bytes ihres Namens und Werts und " + number(defaultCopyCost) + " zaehlt";
    }
    return {};
}

}  // namespace tavo::util::xml
