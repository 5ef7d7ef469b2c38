#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "util/xml/reading/xpath_matcher.h"
#include "util/xml/xml_query.h"
#include "util/xml/xml_result_set.h"

namespace tavo::util::xml {

/// Follows a walk through a document and files its values under the queries that match them.
class ResultCollector {
public:
    explicit ResultCollector(const XmlQuery& root);

    void enter(const XPathStep& step) { matcher_.enter(step); }
    void leave() { matcher_.leave(); }
    bool canMatchBelow() const { return matcher_.canMatchBelow(); }

    /// Offers the value of the current place; true when a query took it.
    bool capture(std::string_view content, std::string_view rawElement, const SharedNamespaces& namespaces);
    /// Whether every query has reached its limit.
    bool isSatisfied() const;

    /// One entry for each child of the root query, or none when nothing has matched. Ends the collecting.
    std::vector<XmlResultEntry> takeEntries();

private:
    /// One query. A node stands directly before its descendants, and its number is that of its path in the matcher.
    struct MatchNode {
        std::shared_ptr<const std::string> path;
        std::uint64_t limit;
        bool hasSteps;
        std::size_t parent;
        std::size_t positionInParent;
        std::size_t childCount;
        std::size_t subtreeEnd = 0;
        /// The entry that the node fills; null between occurrences.
        XmlResultEntry* entry = nullptr;
    };

    void addNode(const XmlQuery& query, const XPath& steps, std::size_t parent, std::size_t positionInParent);
    XmlResultEntry& link(MatchNode& node);
    void finishOccurrence(std::size_t number);

    XPathMatcher matcher_;
    std::vector<MatchNode> nodes_;
    std::unique_ptr<XmlResultEntry> rootEntry_ = std::make_unique<XmlResultEntry>();
};

}  // namespace tavo::util::xml
