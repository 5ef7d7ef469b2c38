/*
 * Turns a tree of queries into a flat list of nodes and files each captured value in a tree of
 * result entries of the same shape. Nodes and matcher paths are added in step, so a number that
 * the matcher reports is an index into the list. A node's entry pointer says where its values go;
 * link sets it on demand, parents first, and finishOccurrence clears it once a query with children
 * has taken a value.
 */
#include "util/xml/reading/result_collector.h"

#include <algorithm>
#include <utility>

namespace tavo::util::xml {

ResultCollector::ResultCollector(const XmlQuery& root) {
    addNode(root, {}, 0, 0);
    nodes_.front().entry = rootEntry_.get();
}

bool ResultCollector::capture(std::string_view content, std::string_view rawElement,
                              const SharedNamespaces& namespaces) {
    bool captured = false;
    std::size_t subtreeEnd = 0;
    for (const std::size_t number : matcher_.matches()) {
        // This relies on ascending numbers. If node 2 has the subtree end 5, the matches 2, 3 and
        // 5 offer the value to 2 and 5.
        if (number < subtreeEnd) {
            continue;  // What a query matches itself is not offered to its descendants.
        }
        MatchNode& node = nodes_[number];
        // Set even when the limit is reached, so a full query still keeps the value from its
        // descendants.
        subtreeEnd = node.subtreeEnd;
        XmlResultEntry& entry = link(node);
        if (entry.values.size() < node.limit) {
            entry.values.push_back({content, rawElement, namespaces});
            if (node.childCount != 0) {
                finishOccurrence(number);
            }
            captured = true;
        }
    }
    return captured;
}

bool ResultCollector::isSatisfied() const {
    return std::ranges::all_of(nodes_, [](const MatchNode& node) {
        // A node without steps, such as the root, is left out; one without an entry counts as
        // unfinished.
        return !node.hasSteps || (node.entry != nullptr && node.entry->values.size() >= node.limit);
    });
}

std::vector<XmlResultEntry> ResultCollector::takeEntries() {
    // The root's entry is set from the start, so its children share the first set. Moving it out
    // leaves the collector without its results.
    return rootEntry_->childSets.empty() ? std::vector<XmlResultEntry>() : std::move(rootEntry_->childSets.front());
}

void ResultCollector::addNode(const XmlQuery& query, const XPath& steps, std::size_t parent,
                              std::size_t positionInParent) {
    const std::size_t number = nodes_.size();
    const std::vector<XmlQuery>& children = query.getChildren();
    matcher_.add(steps);
    nodes_.push_back({.path = std::make_shared<const std::string>(query.getPath()),
                      .limit = static_cast<std::uint64_t>(query.getLimit()),
                      .hasSteps = !steps.empty(),
                      .parent = parent,
                      .positionInParent = positionInParent,
                      .childCount = children.size()});
    for (std::size_t position = 0; position < children.size(); ++position) {
        XPath childSteps = parseXPath(children[position].getPath());
        // Paths in the matcher start at the root: a child of one step under a parent of two gets
        // three.
        childSteps.insert(childSteps.begin(), steps.begin(), steps.end());
        addNode(children[position], childSteps, number, position);
    }
    // Reached by number, since the recursion may have moved the nodes. A root with two leaves gets
    // 3, the leaves 2 and 3.
    nodes_[number].subtreeEnd = nodes_.size();
}

// A child matches before its parent's end tag is read, so it is the child that opens the parent's next child set.
XmlResultEntry& ResultCollector::link(MatchNode& node) {
    if (node.entry == nullptr) {
        MatchNode& parent = nodes_[node.parent];
        // Read before link(parent), which sets the parent's entry and would hide that a new
        // occurrence begins.
        const bool beginsOccurrence = parent.entry == nullptr;
        auto& childSets = link(parent).childSets;
        if (beginsOccurrence || childSets.empty()) {
            childSets.emplace_back(parent.childCount);
        }
        node.entry = &childSets.back()[node.positionInParent];
        node.entry->path = node.path;
    }
    return *node.entry;
}

void ResultCollector::finishOccurrence(std::size_t number) {
    const MatchNode& node = nodes_[number];
    // Keeps a child set for each value: if nothing matched below the second value, there are two
    // values but one set, and an empty one is added.
    if (node.entry->childSets.size() < node.entry->values.size()) {
        node.entry->childSets.emplace_back(node.childCount);
    }
    // Starts with the node itself, so that the next match below it finds no parent entry and opens
    // a new set.
    for (std::size_t i = number; i < node.subtreeEnd; ++i) {
        nodes_[i].entry = nullptr;
    }
}

}  // namespace tavo::util::xml
