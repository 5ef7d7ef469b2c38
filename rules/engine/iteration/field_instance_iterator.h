#pragma once

#include <cstdint>
#include <string>

#include "rules/base/identifiers/iteration_state.h"
#include "rules/base/identifiers/rt_internal_identifier.h"
#include "rules/engine/iteration/iteration_spec.h"
#include "rules/engine/templates/identifier_template.h"

namespace varnekrules_54_0 {

class FeldWerteSpeicher;
class FieldInstanceRunner;

/// The instances that a template names in a state. Narrow it to what the store holds, then walk its `instances`.
/// It needs neither the template nor the state once it is made. Level 0 is the USB number.
class FieldInstanceIterator {
public:
    /// Both throw `std::invalid_argument` when the state lacks what the first argument refers to.
    explicit FieldInstanceIterator(const IdentifierTemplate& field, const IterationState& state = {});
    FieldInstanceIterator(const RtInternalIdentifier& identifier, const IterationState& state);

    /// A walk over the ranges as they are now.
    FieldInstanceRunner instances() const;
    /// Throws `std::runtime_error` when there is no instance.
    RtInternalIdentifier firstInstance() const;

    const std::string& getName() const { return field_.name; }
    bool isUniqueName() const { return uniqueName_; }
    std::int64_t combinationCount() const { return spec_.combinationCount(); }
    std::size_t levelCount() const { return spec_.levelCount(); }
    bool isRangeAt(std::size_t level) const {
        return level < levelCount() && spec_.getStart()[level] < spec_.getEnd()[level];
    }
    bool usbIsRange() const { return isRangeAt(0); }

    // Each limit answers whether it cut a range; see `IterationSpec::limitEnd`.

    bool limitLevel(std::size_t level, int max) { return spec_.limitEnd(level, max); }
    bool limitUsb(const FeldWerteSpeicher& store);
    /// Limits the last level to the highest Zeile.
    bool limitLast(const FeldWerteSpeicher& store);
    /// Limits the levels from `from` on, and the Zeile of a field with a unique name in any case.
    bool limitFrom(const FeldWerteSpeicher& store, std::size_t from);

    /// Sets a level to one value, even to one outside its range.
    void pinLevel(std::size_t level, int value);
    /// Lets a large iteration skip indices without data, and answers whether it is large.
    bool useFilter(const FeldWerteSpeicher& store);

private:
    friend class FieldInstanceRunner;

    /// What all the instances have in common.
    struct Field {
        std::string name;
        std::string suffix;
        SemanticIndexSpec semanticIndexSpec;

        RtInternalIdentifier at(const IterationState& state) const {
            return makeInternalIdentifier(name, state, suffix, semanticIndexSpec);
        }
    };

    Field field_;
    IterationSpec spec_;
    bool uniqueName_;
};

/// One walk over the instances of a `FieldInstanceIterator`, which it may outlive.
class FieldInstanceRunner {
public:
    explicit FieldInstanceRunner(const FieldInstanceIterator& owner) : field_(owner.field_), states_(owner.spec_) {}

    bool hasNext() const { return states_.hasNext(); }
    /// Throws `std::runtime_error` when there is no further instance.
    RtInternalIdentifier next() { return field_.at(states_.next()); }

private:
    FieldInstanceIterator::Field field_;
    IterationStateIterator states_;
};

}  // namespace varnekrules_54_0
