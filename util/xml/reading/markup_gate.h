#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A request comes from outside. Before the parser reads it, one pass over its text counts what the parser would pay
// for out of proportion to the text's size, and refuses the text at the first place that goes beyond one of the bounds
// below. A real return declares one or two namespaces, writes a few attributes in a start tag, names some hundred
// distinct elements and has no document type: each bound lies far beyond it.

namespace tavo::util::xml {

/// Namespace declarations, written ones and those that the document type gives as defaults, of all the open elements
/// together, the innermost included. The parser resolves every prefix by going through each of them, and a start tag
/// may hold as many prefixes as declarations, so their cost is the square of their number.
inline constexpr std::size_t maxNamespacesInScope = 32;
/// Attributes with a prefix in one start tag, besides its namespace declarations. The parser looks for duplicates by
/// their local names alone, so that "p1:a" to "pN:a" meet each other, in time of the square of their number.
inline constexpr std::size_t maxPrefixedAttributes = 32;
/// Attributes of any kind in one start tag. The parser builds some 500 bytes of objects for each before any handler
/// sees the tag; 256 of them take 128 KB.
inline constexpr std::size_t maxAttributes = 256;
/// Every distinct element name of the text, of the start tags and the document type, counts its bytes and this. The
/// parser keeps a declaration, a qualified name and a hash entry for each, some 340 bytes for a short name, until the
/// parse ends, skipped elements and payloads that the reader refuses included.
inline constexpr std::size_t elementNameCost = 256;
/// The distinct element names may count this or twice the text's bytes, whichever is more. 8 MiB are some 31,000 short
/// names, for which the parser keeps some 11 MB; a return names some hundred, and a payload may name 10,000.
inline constexpr std::size_t elementNameRoom = std::size_t{8} << 20U;
inline constexpr std::size_t elementNameRoomPerByte = 2;
/// Element declarations of the document type. The parser keeps some 370 bytes for each, 1.5 MB for all.
inline constexpr std::size_t maxElementDeclarations = 4'096;
/// Names in the content models of the document type, "#PCDATA" included, and the operators "?", "*" and "+" within
/// the outermost group of each. The parser makes two nodes and two qualified names for each name, some 330 bytes, and a
/// node for each operator: 1.4 MB for all.
inline constexpr std::size_t maxParticles = 4'096;
/// Attributes that the document type declares, and the characters of the name and the default of each, in UTF-16
/// units as the parser holds them. The parser goes through those of an element at each of its start tags.
inline constexpr std::size_t maxDeclaredAttributes = 64;
inline constexpr std::size_t maxDeclaredAttributeLength = 256;
/// The parser copies the defaults of an element into each of its start tags that does not write the attribute. Each
/// default counts the bytes of its name and value and this, once for each start tag of its element: the count is
/// taken before the tag's attributes are read.
inline constexpr std::size_t defaultCopyCost = 64;
/// The copies may count this or 16 times the text's bytes, whichever is more: some 30 ms a megabyte.
inline constexpr std::size_t defaultCopyRoom = std::size_t{8} << 20U;
inline constexpr std::size_t defaultCopyRoomPerByte = 16;

/// What a place of the text goes beyond.
enum class MarkupBound {
    NamespacesInScope,
    PrefixedAttributes,
    Attributes,
    ElementNames,
    ElementDeclarations,
    Particles,
    DeclaredAttributes,
    DeclaredAttributeLength,
    DefaultCopies,
};

struct MarkupFault {
    MarkupBound bound;
    /// The offset of the "<" of the start tag or the declaration.
    std::size_t offset;
};

/// What the pass counted over a whole text, each figure as the bounds above measure it.
struct MarkupCounts {
    std::size_t startTags = 0;
    /// The most at any start tag.
    std::size_t namespacesInScope = 0;
    std::size_t prefixedAttributes = 0;
    std::size_t attributes = 0;
    /// Those of the start tags alone.
    std::size_t distinctElementNames = 0;
    /// Those of the start tags and the document type.
    std::size_t elementNameWeight = 0;
    std::size_t elementDeclarations = 0;
    std::size_t particles = 0;
    std::size_t declaredAttributes = 0;
    std::size_t longestDeclaredAttribute = 0;
    std::size_t defaultCopies = 0;

    bool operator==(const MarkupCounts&) const = default;
};

/// The first place of a text without its byte-order mark that goes beyond a bound; nothing when none does. One pass
/// over the bytes, in time linear in the text, whatever it holds. The text is read by the rules of XML 1.1 when its
/// XML declaration says so, and of 1.0 otherwise; markup is taken as UTF-8. A text that is not well-formed is merely
/// read as far as it goes: the parser reports what is wrong with it.
std::optional<MarkupFault> findMarkupExcess(std::string_view text);

/// The same pass, which counts the whole text and refuses nothing.
MarkupCounts countMarkup(std::string_view text);

/// What the place goes beyond, as the end of a sentence whose subject is the element or the declaration, for a
/// message.
std::string describe(MarkupBound bound);

/// The namespace declarations of the open elements.
class NamespaceScope {
public:
    std::size_t inScope() const { return inScope_; }
    void open(std::size_t declarations) {
        ++depth_;
        if (declarations != 0) {
            declaring_.push_back({depth_, declarations});
            inScope_ += declarations;
        }
    }
    /// Closes the innermost open element; does nothing when none is open.
    void close() {
        if (depth_ == 0) {
            return;
        }
        if (!declaring_.empty() && declaring_.back().depth == depth_) {
            inScope_ -= declaring_.back().declarations;
            declaring_.pop_back();
        }
        --depth_;
    }

private:
    /// An open element that declares namespaces; the others need no record.
    struct Declaring {
        std::size_t depth;
        std::size_t declarations;
    };

    std::size_t depth_ = 0;
    std::size_t inScope_ = 0;
    /// No more records than declarations in scope.
    std::vector<Declaring> declaring_;
};

}  // namespace tavo::util::xml
