/*
 * Keeps the table of replacements, and offers a single call that replaces one path's content with
 * a fixed text. Such a text is wrapped in a function that the table owns, so both kinds of entry
 * work alike. Entries are only appended, so the index that add() answers stays valid.
 */
#include "util/xml/transformation.h"

#include <algorithm>
#include <stdexcept>

#include "util/xml/xml_reader.h"

namespace tavo::util::xml {
namespace {

/// Answers the same text for every content.
class StaticTransformationFunction final : public ITransformationFunction {
public:
    explicit StaticTransformationFunction(std::string_view text) : text_(text) {}

    std::string transform(std::string_view /*content*/) override { return text_; }

private:
    std::string text_;
};

}  // namespace

std::size_t TransformationTable::add(std::string_view xpath, std::string_view replacement) {
    // Held by pointer, so the entry's reference stays good when `ownedFunctions_` grows.
    return add(xpath, *ownedFunctions_.emplace_back(std::make_unique<StaticTransformationFunction>(replacement)));
}

std::size_t TransformationTable::add(std::string_view xpath, ITransformationFunction& function) {
    entries_.push_back({std::string(xpath), function, {}});
    return entries_.size() - 1;
}

std::vector<TextPosition> TransformationTable::getPositions(std::string_view xpath) const {
    // Of several entries with the same path, this finds the first; the others are reached by
    // index.
    const auto entry = std::ranges::find(entries_, xpath, &Entry::xpath);
    return entry != entries_.end() ? entry->positions : std::vector<TextPosition>();
}

std::vector<TextPosition> TransformationTable::getPositions(std::size_t entry) const {
    return entry < entries_.size() ? entries_[entry].positions : std::vector<TextPosition>();
}

void TransformationTable::recordPosition(std::size_t entry, TextPosition position) {
    // Unlike getPositions(), this throws std::out_of_range for an unknown entry.
    entries_.at(entry).positions.push_back(position);
}

std::string transformXml(std::string_view xml, std::string_view xpath, std::string_view replacement) {
    TransformationTable table;
    table.add(xpath, replacement);
    std::string output;
    // The query has no children, so the pass collects no values and serves to fill `output`.
    const XmlResultSet result = collectXmlResultSet(xml, XmlQuery::root(), table, &output);
    if (result.hasError()) {
        throw std::runtime_error("Fehler beim Transformieren der XML-Daten (XPath: " + std::string(xpath) +
                                 "): " + result.getErrorMessage());
    }
    return output;
}

}  // namespace tavo::util::xml
