#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/meta/xml/schema_abbildung.h"

namespace varnekrules_54_0 {

/// Follows a document through an element table: which elements are open, their rows, and which occurrence
/// inside its parent each of them is.
class ElementStack {
public:
    using Row = SchemaAbbildungEintrag;

    /// An open element or attribute.
    struct Level {
        std::size_t pathLength = 0;
        /// Null when the table does not know the path; the level is then not counted.
        const Row* row = nullptr;
        int occurrence = 0;
        /// The sequence group that the level stands in, if any, and the group's own occurrence.
        const Row* group = nullptr;
        int groupOccurrence = 0;
    };

    /// Borrows the rows. Of several rows with one path the first holds.
    explicit ElementStack(SchemaAbbildung abbildung);

    void pushElement(std::string_view namespaceUri, std::string_view localName);
    void pushAttribute(std::string_view namespaceUri, std::string_view localName);
    void pop();

    /// Outermost first.
    std::span<const Level> levels() const { return levels_; }
    const Level& top() const { return levels_.back(); }
    /// The schema path of the innermost level.
    const std::string& path() const { return path_; }
    std::string_view pathOf(const Level& level) const { return std::string_view(path_).substr(0, level.pathLength); }

private:
    /// What has been seen so far inside an open element, or at the top of the document.
    struct Content {
        /// By the row of a child or of a sequence group.
        std::map<const Row*, int> occurrences;
        const Row* lastClosedElement = nullptr;
    };

    void addElementRow(const Row& row);
    const Row* findRow(std::string_view path) const;
    Level& push(std::string_view step);
    void countOccurrence(Level& level, Content& parent) const;
    int countGroupOccurrence(const Level& level, Content& parent) const;

    std::map<std::string, const Row*, std::less<>> rowByPath_;
    std::map<const Row*, const Row*> groupOfChild_;
    std::map<const Row*, std::vector<const Row*>> childrenOfGroup_;

    std::string path_;
    std::vector<Level> levels_;
    /// One entry for the document, and one for each level.
    std::vector<Content> contents_;
};

}  // namespace varnekrules_54_0
