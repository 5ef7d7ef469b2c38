/*
 * Resolves a field against a state into a fixed name, suffix and semantic index plus an interval
 * per level, which can then be narrowed to what the store holds. Each runner copies the intervals,
 * so limits, pins and the filter must be set before `instances` is called.
 */
#include "rules/engine/iteration/field_instance_iterator.h"

#include "rules/engine/iteration/layer_spec.h"
#include "rules/engine/store/feld_werte_speicher.h"

namespace varnekrules_54_0 {

FieldInstanceIterator::FieldInstanceIterator(const IdentifierTemplate& field, const IterationState& state)
    : field_{field.getName(), field.getSuffix(), field.iterationSemanticIndex(state)},
      spec_(field.iterationSpec(state)),
      uniqueName_(field.isUniqueName()) {}

FieldInstanceIterator::FieldInstanceIterator(const RtInternalIdentifier& identifier, const IterationState& state)
    : field_{identifier.getName(), identifier.getSuffix(),
             SemanticIndexTemplate::fromSpec(identifier.getSemanticIndexSpec()).resolve(state)},
      spec_(iterationSpec(identifier, state)),
      uniqueName_(!isPathName(identifier)) {}

FieldInstanceRunner FieldInstanceIterator::instances() const {
    return FieldInstanceRunner(*this);
}

RtInternalIdentifier FieldInstanceIterator::firstInstance() const {
    return field_.at(spec_.iterator().next());
}

bool FieldInstanceIterator::limitUsb(const FeldWerteSpeicher& store) {
    return limitLevel(0, store.getMaxIndexAtLevel(0));
}

bool FieldInstanceIterator::limitLast(const FeldWerteSpeicher& store) {
    return limitLevel(levelCount() - 1, store.getMaxZeile());
}

bool FieldInstanceIterator::limitFrom(const FeldWerteSpeicher& store, std::size_t from) {
    bool changed = uniqueName_ && limitLast(store);
    // The Zeile of a uniquely named field is bounded by `limitLast` and not by a group index. With
    // 3 levels and `from` 1, the loop limits level 1 only.
    const std::size_t groupLevels = uniqueName_ ? levelCount() - 1 : levelCount();
    for (std::size_t level = from; level < groupLevels; ++level) {
        changed |= limitLevel(level, store.getMaxIndexAtLevel(level));
    }
    return changed;
}

void FieldInstanceIterator::pinLevel(std::size_t level, int value) {
    // Both ends are overwritten, so a level that is already pinned can be moved to another value,
    // which `IterationSpec::pinLevel` would refuse.
    spec_.setStart(level, value);
    spec_.setEnd(level, value);
}

bool FieldInstanceIterator::useFilter(const FeldWerteSpeicher& store) {
    return spec_.useFilterIfLarge(store.getLayerIndexSets());
}

}  // namespace varnekrules_54_0
