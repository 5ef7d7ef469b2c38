/*
 * Writes a source text to the output while replacing the content of matched elements. Calls to
 * enter and leave must pair up like the tags, and finish then adds the rest. Everything before
 * copied_ has been dealt with, so source text is only ever appended in order.
 */
#include "util/xml/reading/transformed_copy.h"

#include <algorithm>
#include <utility>

namespace tavo::util::xml {

TransformedCopy::TransformedCopy(XmlSource source, TransformationTable& table, std::string& output)
    : source_(source), table_(table), output_(output) {
    output_.reserve(source_.size());
    for (const TransformationTable::Entry& entry : table_.getEntries()) {
        matcher_.add(parseXPath(entry.xpath));
    }
}

void TransformedCopy::enter(const XPathStep& step) {
    matcher_.enter(step);
    if (!matcher_.matches().empty()) {
        ++openMatches_;
    }
}

// Only the outermost match is replaced: with a matched b inside a matched a, leaving b lowers the
// count to 1, and leaving a to 0. The matches must be read before the matcher leaves the element.
void TransformedCopy::leave(const ElementOffsets& element, std::string_view qualifiedName) {
    if (!matcher_.matches().empty() && --openMatches_ == 0) {
        replace(element, qualifiedName);
    }
    matcher_.leave();
}

void TransformedCopy::replace(const ElementOffsets& element, std::string_view qualifiedName) {
    constexpr std::string_view emptyTagEnd = "/>";
    const auto replacements = replacementsFor(source_.slice(element.contentStart, element.contentEnd));
    // An empty-element tag has to be opened up to hold text: "<a/>" with "x" is copied as "<a",
    // then becomes "<a>x</a>". If all replacements are empty, the tag stays as written.
    const bool needsEndTag = element.contentEnd == element.end &&
                             std::ranges::any_of(replacements, [](const std::string& text) { return !text.empty(); });
    if (needsEndTag) {
        copyUpTo(element.end - emptyTagEnd.size());
        output_ += '>';
        append(replacements);
        output_.append("</").append(qualifiedName).append(">");
    } else {
        copyUpTo(element.contentStart);
        append(replacements);
    }
    copied_ = element.contentEnd;
}

std::vector<std::string> TransformedCopy::replacementsFor(std::string_view content) const {
    std::vector<std::string> replacements;
    for (const std::size_t entry : matcher_.matches()) {
        // Only the first matching entry receives the content; later ones transform an empty text,
        // so it is not repeated in the joined result.
        replacements.push_back(table_.getEntries()[entry].function.transform(std::exchange(content, {})));
    }
    return replacements;
}

void TransformedCopy::append(const std::vector<std::string>& replacements) {
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        // Recorded before appending, while the output's size is still the offset at which the
        // replacement starts.
        table_.recordPosition(matcher_.matches()[i], {output_.size(), replacements[i].size()});
        output_ += replacements[i];
    }
}

void TransformedCopy::copyUpTo(std::size_t offset) {
    output_ += source_.slice(copied_, offset);
    copied_ = offset;
}

}  // namespace tavo::util::xml
