#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "rules/engine/iteration/field_instance_iterator.h"
#include "rules/engine/iteration/iteration_spec.h"
#include "rules/engine/templates/identifier_template.h"

namespace varnekrules_54_0 {

/// Walks the instances of a group and, within each, the instances of some of its fields, one field after the other.
class GroupInstanceIterator {
public:
    /// Throws `std::runtime_error` when the group's ranges are empty.
    GroupInstanceIterator(const IdentifierTemplate& group, TemplateList fields, const IterationState& state);

    /// The next field instance; nothing once the last group instance is done.
    std::optional<RtInternalIdentifier> next();
    /// Moves on to the next group instance; false when there is none.
    bool skipGroup();
    /// Limits all ranges to what the store holds, and starts again.
    void narrow(const FeldWerteSpeicher& store);

    /// The number of group instances.
    std::int64_t combinationCount() const { return outerSpec_.combinationCount(); }

private:
    /// Starts on the fields of a group instance.
    void restart(const IndexVector& groupIndices);

    IterationSpec outerSpec_;
    IterationStateIterator outer_;
    std::vector<FieldInstanceIterator> fields_;
    std::vector<FieldInstanceRunner> runners_;
    std::size_t current_ = 0;
    bool active_ = true;
};

}  // namespace varnekrules_54_0
