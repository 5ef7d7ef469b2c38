/*
 * Answers questions about whether the instances behind templates are present, absent or not
 * applicable, mostly as three-valued results. The local `check...` functions hold the logic, and
 * the members pass them either a list or a single template as a list of one. Each check pairs a
 * test on `fieldState` with a `Reach` that says which instances are walked, and the two have to be
 * changed together. The last two functions judge a single value by its marks and need no state.
 */
#include <algorithm>
#include <utility>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/runtime_controller.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

// The test keeps a reference to the controller, not a copy, so it must not outlive the controller.
auto isPresent(const RuntimeController& controller) {
    return [&](const RtInternalIdentifier& instance) { return controller.fieldState(instance) == FieldState::Present; };
}

// The exact opposite of `isPresent`, so a single instance that passes refutes that all are
// present.
auto isAbsentOrNotApplicable(const RuntimeController& controller) {
    return [&](const RtInternalIdentifier& instance) { return controller.fieldState(instance) != FieldState::Present; };
}

// These two take the strict state: a container that holds a refused value is not absent.

auto isAbsent(const RuntimeController& controller) {
    return [&](const RtInternalIdentifier& instance) {
        return controller.fieldState(instance, /*strict=*/true) == FieldState::Absent;
    };
}

// The exact opposite of `isAbsent`. An instance that is not applicable passes, so it speaks
// against a claim that nothing is present.
auto isPresentOrNotApplicable(const RuntimeController& controller) {
    return [&](const RtInternalIdentifier& instance) {
        return controller.fieldState(instance, /*strict=*/true) != FieldState::Absent;
    };
}

/// Whether some instance of the templates passes the test, be it picked by a predicate or not.
template <typename Test>
bool someInstancePasses(const RuntimeController& controller, const IterationState& state, TemplateList fields,
                        Reach reach, const Test& test) {
    // `Unknown` counts as a hit here. Callers that care about predicates have to ask about them
    // separately, as `checkAllFieldsPresent` does.
    return someInstance(controller, state, fields, reach, test) != ValidationResult::False;
}

ValidationResult checkAllFieldsPresent(const RuntimeController& controller, const IterationState& state,
                                       TemplateList fields) {
    if (someInstancePasses(controller, state, fields, Reach::All, isAbsentOrNotApplicable(controller))) {
        return ValidationResult::False;
    }
    // Where a predicate picks the instances, the answer is at best `Unknown`: with two templates
    // whose instances are all present, one `[predicate]` template is enough to turn `True` into
    // `Unknown`.
    return trueUnless(std::ranges::any_of(fields, isPickedByPredicate));
}

ValidationResult checkAnyFieldPresent(const RuntimeController& controller, const IterationState& state,
                                      TemplateList fields) {
    return someInstance(controller, state, fields, Reach::Existing, isPresent(controller));
}

// Gives `False` or `Unknown`, never `True`: finding nothing stored does not prove that no value
// exists. An instance that is not applicable also leads to `False`.
ValidationResult checkNoFieldPresent(const RuntimeController& controller, const IterationState& state,
                                     TemplateList fields) {
    // The filter would hide the rows that hold nothing but a refused value.
    if (someInstancePasses(controller, state, fields, Reach::Stored, isPresentOrNotApplicable(controller))) {
        return ValidationResult::False;
    }
    return ValidationResult::Unknown;
}

ValidationResult checkAnyFieldAbsent(const RuntimeController& controller, const IterationState& state,
                                     TemplateList fields) {
    return unknownIf(someInstancePasses(controller, state, fields, Reach::All, isAbsent(controller)));
}

// Needs one present and one absent instance, which may come from the same template. With one field
// present and another absent both checks hit; with all present the second check fails, with all
// absent the first.
ValidationResult checkFieldsPartlyPresent(const RuntimeController& controller, const IterationState& state,
                                          TemplateList fields) {
    return unknownIf(checkAnyFieldPresent(controller, state, fields) != ValidationResult::False &&
                     checkAnyFieldAbsent(controller, state, fields) != ValidationResult::False);
}

}  // namespace

ValidationResult RuntimeController::allFieldsPresent(const IterationState& state, TemplateList fields) const {
    return checkAllFieldsPresent(*this, state, fields);
}

// Rules ask these two most of one instance that hangs on no state, and so has no predicate; that answer is the
// instance's own.

ValidationResult RuntimeController::allFieldsPresent(const IterationState& state,
                                                     const IdentifierTemplate& field) const {
    // For one fixed instance "all" and "any" are the same question, so this overload and that of
    // `anyFieldPresent` share the same shortcut. Absent and not applicable both count as not
    // present.
    if (const RtInternalIdentifier* instance = field.fixedInstance()) {
        return verdict(fieldState(*instance) == FieldState::Present);
    }
    // Pointer and count form a list of one over the caller's template, which is only viewed and
    // must live until the call returns.
    return checkAllFieldsPresent(*this, state, {&field, 1});
}

ValidationResult RuntimeController::anyFieldPresent(const IterationState& state, TemplateList fields) const {
    return checkAnyFieldPresent(*this, state, fields);
}

ValidationResult RuntimeController::anyFieldPresent(const IterationState& state,
                                                    const IdentifierTemplate& field) const {
    if (const RtInternalIdentifier* instance = field.fixedInstance()) {
        return verdict(fieldState(*instance) == FieldState::Present);
    }
    return checkAnyFieldPresent(*this, state, {&field, 1});
}

ValidationResult RuntimeController::noFieldPresent(const IterationState& state, TemplateList fields) const {
    return checkNoFieldPresent(*this, state, fields);
}

ValidationResult RuntimeController::noFieldPresent(const IterationState& state, const IdentifierTemplate& field) const {
    return checkNoFieldPresent(*this, state, {&field, 1});
}

ValidationResult RuntimeController::anyFieldAbsent(const IterationState& state, TemplateList fields) const {
    return checkAnyFieldAbsent(*this, state, fields);
}

ValidationResult RuntimeController::anyFieldAbsent(const IterationState& state, const IdentifierTemplate& field) const {
    return checkAnyFieldAbsent(*this, state, {&field, 1});
}

ValidationResult RuntimeController::fieldsPartlyPresent(const IterationState& state, TemplateList fields) const {
    return checkFieldsPartlyPresent(*this, state, fields);
}

ValidationResult RuntimeController::fieldsPartlyPresent(const IterationState& state,
                                                        const IdentifierTemplate& field) const {
    return checkFieldsPartlyPresent(*this, state, {&field, 1});
}

ValidationResult RuntimeController::severalFieldsPresent(const IterationState& state, TemplateList fields) const {
    int count = 0;
    // The counter belongs to this one call. The test says no at the first present instance (count
    // 1) and yes at the second (count 2), which is enough to decide.
    return presentInstancesUntil(*this, state, fields,
                                 [&](const RtInternalIdentifier& /*instance*/) { return ++count == 2; });
}

// Holds for none or for at least two. `noFieldPresent` answers only `False` or `Unknown`, so
// anything but `False` means that none was found. With exactly one present instance the first
// check fails and the count below stays at 1.
ValidationResult RuntimeController::notExactlyOneFieldPresent(const IterationState& state, TemplateList fields) const {
    if (noFieldPresent(state, fields) != ValidationResult::False) {
        return ValidationResult::Unknown;
    }
    return severalFieldsPresent(state, fields);
}

// Not the same as `noFieldPresent`: the state is not the strict one, and an instance that is not
// applicable counts as absent here, whereas there it leads to `False`.
bool RuntimeController::allFieldsAbsent(const IterationState& state, TemplateList fields) const {
    return !someInstancePasses(*this, state, fields, Reach::Stored, isPresent(*this));
}

bool RuntimeController::anyInstancePresent(FieldInstanceIterator iterator) const {
    return anyInstance(InstanceWalk(narrowed(*this, std::move(iterator), Reach::Existing)), isPresent(*this));
}

// Broader than `anyInstancePresent`: it takes the strict state and also accepts instances that are
// not applicable. It therefore walks `Reach::Stored`, as `checkNoFieldPresent` does, so that rows
// with nothing but a refused value are seen.
bool RuntimeController::anyInstanceNotAbsent(FieldInstanceIterator iterator) const {
    return anyInstance(InstanceWalk(narrowed(*this, std::move(iterator), Reach::Stored)),
                       isPresentOrNotApplicable(*this));
}

// Not the negation of `valueMissing`. A value that has content but is uncertain is neither present
// nor missing, and the same goes for an invalid value.
ValidationResult RuntimeController::valuePresent(const ZEBValue& value) {
    return verdict(value.hasValue() && !value.isInvalid() && !value.isUncertain());
}

// An uncertain value without content still counts as missing, but the doubt is handed to
// `verdict`.
ValidationResult RuntimeController::valueMissing(const ZEBValue& value) {
    return verdict(!value.hasValue() && !value.isInvalid(), value.isUncertain());
}

}  // namespace varnekrules_54_0
