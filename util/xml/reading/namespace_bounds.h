#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The parser resolves every prefix by going through each namespace declaration of every open element, and it looks
// for duplicate attributes by their local names alone, so that "p1:a" to "pN:a" meet each other. Both take time of
// the square of a start tag's declarations or prefixed attributes, while the whole tag is scanned and before any
// handler could stop it. A real return declares one or two namespaces and writes a prefixed attribute or two, such as
// a schema hint; a text that comes anywhere near these bounds is no return.

namespace tavo::util::xml {

/// Namespace declarations ("xmlns" and "xmlns:p") on all the open elements together, the innermost included.
inline constexpr std::size_t maxNamespacesInScope = 32;
/// Attributes with a prefix in one start tag, besides its namespace declarations.
inline constexpr std::size_t maxPrefixedAttributes = 32;

/// The namespace declarations of the open elements.
class NamespaceScope {
public:
    /// Whether an element's declarations keep those in scope within the bound.
    bool fits(std::size_t declarations) const { return inScope_ + declarations <= maxNamespacesInScope; }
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
    /// No more records than the bound, since each holds one declaration at least.
    std::vector<Declaring> declaring_;
};

/// What a start tag exceeds.
enum class NamespaceExcess {
    Declarations,
    PrefixedAttributes,
};

struct NamespaceFault {
    NamespaceExcess excess;
    /// The offset of the start tag's "<".
    std::size_t tagOffset;
};

/// The first start tag that exceeds a bound; nothing when none does. One pass over the bytes, in time linear in the
/// text, whatever it holds; markup must be ASCII, as in UTF-8. A text that is not well-formed is merely read as far
/// as it goes: the parser reports what is wrong with it.
std::optional<NamespaceFault> findNamespaceExcess(std::string_view text);

/// What the element exceeds, as the end of a sentence whose subject is the element, for a message.
std::string describe(NamespaceExcess excess);

}  // namespace tavo::util::xml
