#include "rules/meta/xml/sxml/element_stack.h"

#include <algorithm>

#include "rules/meta/xml/sxml/schema_path.h"

namespace varnekrules_54_0 {
namespace {

using Row = SchemaAbbildungEintrag;

/// How a child of a sequence group stands to the element that closed before it in the same parent. A sequence group
/// has no element, so its instances show only in the order of their children.
enum class GroupStep {
    NewRun,        ///< That element is none of the group's children: a run of the group begins.
    SameInstance,  ///< It is a child that comes before this one in the table: the instance goes on.
    NextInstance,  ///< It is a child that does not: the next instance begins.
};

GroupStep groupStepOf(const Row& child, const Row* previous, const std::vector<const Row*>& children) {
    if (std::ranges::find(children, previous) == children.end()) {
        return GroupStep::NewRun;
    }
    return child.nummer > previous->nummer ? GroupStep::SameInstance : GroupStep::NextInstance;
}

/// A new instance of a group counts its children from 1 again.
void forgetChildren(const std::vector<const Row*>& children, std::map<const Row*, int>& occurrences) {
    for (const Row* child : children) {
        occurrences.erase(child);
    }
}

}  // namespace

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

void ElementStack::countOccurrence(Level& level, Content& parent) const {
    if (const auto found = groupOfChild_.find(level.row); found != groupOfChild_.end()) {
        level.group = found->second;
        level.groupOccurrence = countGroupOccurrence(level, parent);
    }
    level.occurrence = ++parent.occurrences[level.row];
}

int ElementStack::countGroupOccurrence(const Level& level, Content& parent) const {
    const std::vector<const Row*>& children = childrenOfGroup_.at(level.group);
    int& groupOccurrence = parent.occurrences[level.group];
    switch (groupStepOf(*level.row, parent.lastClosedElement, children)) {
        case GroupStep::NewRun:
            groupOccurrence = 1;
            forgetChildren(children, parent.occurrences);
            break;
        case GroupStep::SameInstance: break;
        case GroupStep::NextInstance:
            ++groupOccurrence;
            forgetChildren(children, parent.occurrences);
            break;
    }
    return groupOccurrence;
}

}  // namespace varnekrules_54_0
