#pragma once

#include <iterator>
#include <optional>
#include <stdexcept>

#include "rules/engine/runtime_controller.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

/// One pass over the instances of an iterator, for a range-based `for`.
class InstanceWalk {
public:
    class Cursor {
    public:
        explicit Cursor(FieldInstanceRunner& runner) : runner_(runner) { ++*this; }

        const RtInternalIdentifier& operator*() const { return *current_; }
        bool operator==(std::default_sentinel_t) const { return !current_; }
        void operator++() { current_ = runner_.hasNext() ? std::optional(runner_.next()) : std::nullopt; }

    private:
        FieldInstanceRunner& runner_;
        std::optional<RtInternalIdentifier> current_;
    };

    explicit InstanceWalk(const FieldInstanceIterator& iterator) : runner_(iterator) {}

    Cursor begin() { return Cursor(runner_); }
    std::default_sentinel_t end() const { return {}; }

private:
    FieldInstanceRunner runner_;
};

/// How many of the instances that a template names are looked at.
enum class Reach {
    All,       ///< Every one, however far beyond the data.
    Stored,    ///< Those up to the highest stored indices.
    Existing,  ///< Of those, when they are many, only the ones in rows and groups that hold data.
};

/// The iterator with its ranges cut and filtered as far as `reach` asks.
inline FieldInstanceIterator narrowed(const RuntimeController& controller, FieldInstanceIterator iterator,
                                      Reach reach) {
    if (reach != Reach::All) {
        controller.boundByStoredMaxima(iterator);
    }
    if (reach == Reach::Existing) {
        iterator.useFilter(controller.getFeldWerteSpeicher());
    }
    return iterator;
}

inline InstanceWalk instancesOf(const RuntimeController& controller, const IterationState& state,
                                const IdentifierTemplate& field, Reach reach) {
    return InstanceWalk(narrowed(controller, FieldInstanceIterator(field, state), reach));
}

/// Stops at the first instance that passes the test.
template <typename Test>
bool anyInstance(InstanceWalk instances, const Test& test) {
    for (const RtInternalIdentifier& instance : instances) {
        if (test(instance)) {
            return true;
        }
    }
    return false;
}

/// The same for a template. One that is not repeatable is resolved and not walked, so its predicate is not asked.
template <typename Test>
bool anyInstance(const RuntimeController& controller, const IterationState& state, const IdentifierTemplate& field,
                 Reach reach, const Test& test) {
    if (const RtInternalIdentifier* instance = field.fixedInstance()) {
        return test(*instance);
    }
    if (!field.isRepeatable()) {
        return test(field.resolve(state));
    }
    return anyInstance(instancesOf(controller, state, field, reach), test);
}

inline bool hasPredicate(const IdentifierTemplate& field) {
    return field.getPredicate() != nullptr;
}

/// Whether a predicate has a say in what `anyInstance` sees of the template.
inline bool isPickedByPredicate(const IdentifierTemplate& field) {
    return field.isRepeatable() && hasPredicate(field);
}

/// Whether some instance of the templates passes the test: `Unknown` when a predicate picked the first that does.
template <typename Test>
ValidationResult someInstance(const RuntimeController& controller, const IterationState& state, TemplateList fields,
                              Reach reach, const Test& test) {
    for (const IdentifierTemplate& field : fields) {
        if (anyInstance(controller, state, field, reach, test)) {
            return trueUnless(isPickedByPredicate(field));
        }
    }
    return ValidationResult::False;
}

/// Hands the present instances to a test that remembers them, until it holds. The outcome then rests on all of them,
/// so it is `Unknown` when a predicate picked any.
template <typename Test>
ValidationResult presentInstancesUntil(const RuntimeController& controller, const IterationState& state,
                                       TemplateList fields, const Test& test) {
    bool picked = false;
    for (const IdentifierTemplate& field : fields) {
        const auto decides = [&](const RtInternalIdentifier& instance) {
            if (controller.fieldState(instance) != FieldState::Present) {
                return false;
            }
            picked |= isPickedByPredicate(field);
            return test(instance);
        };
        if (anyInstance(controller, state, field, Reach::Stored, decides)) {
            return trueUnless(picked);
        }
    }
    return ValidationResult::False;
}

/// Throws `std::out_of_range` for an empty list.
template <typename List>
const auto& firstOf(const List& list) {
    if (list.empty()) {
        throw std::out_of_range("invalid vector subscript");
    }
    return list.front();
}

}  // namespace varnekrules_54_0
