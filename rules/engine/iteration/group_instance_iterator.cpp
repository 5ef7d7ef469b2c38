/*
 * Walks the group instances in an outer iteration and, for each, pins the leading levels of the
 * fields to the group's indices and runs through the fields in turn. A move to another group
 * instance goes through `restart`, which builds new runners from the newly pinned fields.
 */
#include "rules/engine/iteration/group_instance_iterator.h"

#include "rules/engine/store/feld_werte_speicher.h"

namespace varnekrules_54_0 {

GroupInstanceIterator::GroupInstanceIterator(const IdentifierTemplate& group, TemplateList fields,
                                             const IterationState& state)
    : outerSpec_(group.iterationSpec(state)), outer_(outerSpec_) {
    for (const IdentifierTemplate& field : fields) {
        fields_.emplace_back(field, state);
    }
    restart(outer_.next().getIndices());
}

std::optional<RtInternalIdentifier> GroupInstanceIterator::next() {
    while (active_) {
        if (current_ == runners_.size()) {
            skipGroup();
        } else if (runners_[current_].hasNext()) {
            return runners_[current_].next();
        } else {
            ++current_;
        }
    }
    return std::nullopt;
}

bool GroupInstanceIterator::skipGroup() {
    if (outer_.hasNext()) {
        restart(outer_.next().getIndices());
    } else {
        // A caller may skip the last group midway, when its runners still have instances; this
        // keeps `next` from returning them.
        active_ = false;
    }
    return active_;
}

void GroupInstanceIterator::narrow(const FeldWerteSpeicher& store) {
    for (std::size_t level = 0; level < outerSpec_.levelCount(); ++level) {
        outerSpec_.limitEnd(level, store.getMaxIndexAtLevel(level));
    }
    outerSpec_.useFilterIfLarge(store.getLayerIndexSets());
    for (FieldInstanceIterator& field : fields_) {
        // The group's own levels are pinned by `restart`, so only the levels after them are
        // limited.
        field.limitFrom(store, outerSpec_.levelCount());
        field.useFilter(store);
    }
    // The iterator holds its own copy of the spec, so the new limits take effect only in a fresh
    // one.
    outer_ = outerSpec_.iterator();
    restart(outer_.next().getIndices());
}

void GroupInstanceIterator::restart(const IndexVector& groupIndices) {
    runners_.clear();
    for (FieldInstanceIterator& field : fields_) {
        for (std::size_t level = 0; level < groupIndices.size(); ++level) {
            field.pinLevel(level, groupIndices[level]);
        }
        runners_.push_back(field.instances());
    }
    current_ = 0;
    active_ = true;
}

}  // namespace varnekrules_54_0
