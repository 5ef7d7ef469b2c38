#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tavo::util::xml {

/// Makes the new content of an element.
class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;

    /// Both texts are raw XML: nothing is decoded or escaped.
    virtual std::string transform(std::string_view content) = 0;
};

/// Where a replacement lies in the transformed copy.
struct TextPosition {
    std::size_t offset = 0;
    std::size_t length = 0;

    bool operator==(const TextPosition&) const = default;
};

/// The elements whose content collectXmlResultSet() replaces, and where the replacements landed in every pass so far.
///
/// A match inside an element that is being replaced is ignored. When several entries match one element, the first gets
/// its content, the others get the empty text, and their replacements follow one another.
class TransformationTable {
public:
    /// A path, the function that replaces what it matches, and the replacements written.
    struct Entry {
        std::string xpath;
        ITransformationFunction& function;
        std::vector<TextPosition> positions;
    };

    /// Both answer the position of the new entry. A function must outlive the table.
    std::size_t add(std::string_view xpath, std::string_view replacement);
    std::size_t add(std::string_view xpath, ITransformationFunction& function);

    const std::vector<Entry>& getEntries() const { return entries_; }

    /// Empty when there is no such entry.
    std::vector<TextPosition> getPositions(std::string_view xpath) const;
    std::vector<TextPosition> getPositions(std::size_t entry) const;
    void recordPosition(std::size_t entry, TextPosition position);

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
};

/// A copy of the text in which every element at the path has the given content. Throws std::runtime_error.
std::string transformXml(std::string_view xml, std::string_view xpath, std::string_view replacement);

}  // namespace tavo::util::xml
