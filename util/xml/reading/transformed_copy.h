#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/reading/xml_source.h"
#include "util/xml/reading/xpath_matcher.h"
#include "util/xml/transformation.h"

namespace tavo::util::xml {

/// Follows a walk through a document and copies it, with the replacements of a table.
class TransformedCopy {
public:
    TransformedCopy(XmlSource source, TransformationTable& table, std::string& output);

    void enter(const XPathStep& step);
    /// Replaces the content of the element that ends here, if the table says so.
    void leave(const ElementOffsets& element, std::string_view qualifiedName);
    bool canMatchBelow() const { return matcher_.canMatchBelow(); }

    /// Copies the rest of the document.
    void finish() { copyUpTo(source_.size()); }

private:
    void replace(const ElementOffsets& element, std::string_view qualifiedName);
    std::vector<std::string> replacementsFor(std::string_view content) const;
    void append(const std::vector<std::string>& replacements);
    void copyUpTo(std::size_t offset);

    XmlSource source_;
    TransformationTable& table_;
    std::string& output_;
    XPathMatcher matcher_;
    std::size_t openMatches_ = 0;
    std::size_t copied_ = 0;
};

}  // namespace tavo::util::xml
