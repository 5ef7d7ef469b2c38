#include "rules/meta/xml/sxml/element_stack.h"

#include <algorithm>

#include "rules/meta/xml/sxml/schema_path.h"

namespace varnekrules_54_0 {

ElementStack::ElementStack(SchemaAbbildung abbildung) : contents_(1) {
    for (const Row& row : abbildung) {
        if (row.sequenzGruppe) {
            rowByPath_.emplace(row.schemaPfad, &row);
        }
    }
    for (const Row& row : abbildung) {
        if (!row.sequenzGruppe) {
            addElementRow(row);
        }
    }
}

void ElementStack::addElementRow(const Row& row) {
    const Row* child = rowByPath_.emplace(withoutSequenceGroups(row.schemaPfad), &row).first->second;
    const Row* parent = findRow(withoutLastStep(row.schemaPfad));
    if (parent != nullptr && parent->sequenzGruppe) {
        childrenOfGroup_[parent].push_back(child);
        groupOfChild_.emplace(child, parent);
    }
}

const ElementStack::Row* ElementStack::findRow(std::string_view path) const {
    const auto found = rowByPath_.find(path);
    return found != rowByPath_.end() ? found->second : nullptr;
}

void ElementStack::pushElement(std::string_view namespaceUri, std::string_view localName) {
    Level& level = push(elementStep(namespaceUri, localName));
    if (level.row != nullptr) {
        countOccurrence(level, contents_[levels_.size() - 1]);
    }
}

void ElementStack::pushAttribute(std::string_view namespaceUri, std::string_view localName) {
    push(attributeStep(namespaceUri, localName)).occurrence = 1;
}

ElementStack::Level& ElementStack::push(std::string_view step) {
    path_ += step;
    contents_.emplace_back();
    return levels_.emplace_back(Level{.pathLength = path_.size(), .row = findRow(path_)});
}

void ElementStack::pop() {
    contents_.pop_back();
    contents_.back().lastClosedElement = top().row;
    levels_.pop_back();
    path_.resize(levels_.empty() ? 0 : top().pathLength);
}

// A sequence group has no element, so its instances show only in the order of its children: one that does not come
// after its predecessor in the table begins the next instance.
void ElementStack::countOccurrence(Level& level, Content& parent) const {
    if (const auto found = groupOfChild_.find(level.row); found != groupOfChild_.end()) {
        level.group = found->second;
        const std::vector<const Row*>& siblings = childrenOfGroup_.at(level.group);
        const bool runGoesOn = std::ranges::find(siblings, parent.lastClosedElement) != siblings.end();
        int& groupOccurrence = parent.occurrences[level.group];
        if (!runGoesOn || level.row->nummer <= parent.lastClosedElement->nummer) {
            groupOccurrence = runGoesOn ? groupOccurrence + 1 : 1;
            for (const Row* sibling : siblings) {
                parent.occurrences.erase(sibling);
            }
        }
        level.groupOccurrence = groupOccurrence;
    }
    level.occurrence = ++parent.occurrences[level.row];
}

}  // namespace varnekrules_54_0
