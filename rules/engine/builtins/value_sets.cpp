/*
 * Compares the values of one group of fields with those of another, or with each other for
 * duplicates. The overloads with two template lists first collect the texts of the second group,
 * along with marks for doubt and invalidity, and then call the overload that takes
 * `CollectedTexts`. That one turns the texts into a `ValueSet` fit for the first group and walks
 * the first group's instances against it. Doubt about the collected texts is joined in last
 * through `kleeneAnd`, so it can weaken `True` to `Unknown` but cannot undo `False`.
 */
#include <utility>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/runtime_controller.h"
#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

namespace {

/// The texts in the form in which the values of `fields` are compared with them.
ValueSet valueSetFor(const RuntimeController& controller, TemplateList fields, TextSet texts) {
    // The first template alone decides whether all are compared as numbers, so the templates of
    // one list should be of one kind.
    const bool numberMode = controller.isNumberField(firstOf(fields).getName());
    // Has to be done before the return statement, which moves the texts away.
    NumberSet numbers = RuntimeController::numbersOfTexts(texts, numberMode);
    return {numberMode, std::move(texts), std::move(numbers)};
}

// Does not look at the field state; callers make sure that the instance is present.
bool contains(const RuntimeController& controller, const ValueSet& values, const RtInternalIdentifier& instance) {
    return values.numberMode ? values.numbers.contains(controller.numberOf(instance))
                             : values.texts.contains(controller.textOf(instance));
}

/// False when the value is there already.
bool insert(const RuntimeController& controller, ValueSet& values, const RtInternalIdentifier& instance) {
    return values.numberMode ? values.numbers.insert(controller.numberOf(instance)).second
                             : values.texts.insert(controller.textOf(instance)).second;
}

/// Cuts every range but that of a field's Zeile to what is stored, and answers whether one was cut.
bool limitAllButZeile(FieldInstanceIterator& iterator, const FeldWerteSpeicher& store) {
    // The Zeile is the last level of a field with a unique name. With three levels such a field
    // has levels 0 and 1 limited and level 2 left alone; any other field has all three limited.
    const std::size_t levels = iterator.levelCount() - (iterator.isUniqueName() ? 1 : 0);
    bool cut = false;
    for (std::size_t level = 0; level < levels; ++level) {
        // `|=` evaluates its right side even when `cut` is already true, so every level is
        // limited. A `||` would stop after the first cut.
        cut |= iterator.limitLevel(level, store.getMaxIndexAtLevel(level));
    }
    return cut;
}

/// Whether every present instance passes the test: `Unknown` when there may be further values, and `False` also at an
/// instance that is not applicable.
template <typename Test>
ValidationResult everyInstance(const RuntimeController& controller, const IterationState& state, TemplateList fields,
                               const Test& test) {
    bool incomplete = false;
    for (const IdentifierTemplate& field : fields) {
        FieldInstanceIterator iterator(field, state);
        // The limiting stands to the left of `||` because it changes the iterator and must happen
        // for fields with a predicate too.
        incomplete |= limitAllButZeile(iterator, controller.getFeldWerteSpeicher()) || hasPredicate(field);
        for (const RtInternalIdentifier& instance : InstanceWalk(iterator)) {
            const FieldState found = controller.fieldState(instance);
            if (found == FieldState::Absent) {
                // An absent instance does not fail the test, but its value might still turn up, so
                // the result can no longer be `True`.
                incomplete = true;
            } else if (found == FieldState::NotApplicable || !test(instance)) {
                return ValidationResult::False;
            }
        }
    }
    return trueUnless(incomplete);
}

}  // namespace

ValidationResult RuntimeController::valuesDisjoint(const IterationState& state, TemplateList fields,
                                                   TemplateList others) const {
    // Uses `collectValueTexts`, which notes gaps: a value not yet known in the other group could
    // break the disjointness.
    return valuesDisjoint(state, fields, collectValueTexts(state, others));
}

ValidationResult RuntimeController::valuesDisjoint(const IterationState& state, TemplateList fields,
                                                   CollectedTexts others) const {
    if (others.invalid) {
        return ValidationResult::False;
    }
    const ValueSet values = valueSetFor(*this, fields, std::move(others.texts));
    const auto isOutside = [&](const RtInternalIdentifier& instance) { return !contains(*this, values, instance); };
    // If all own values lie outside but the others are uncertain, `True` and `Unknown` give
    // `Unknown`. One shared value gives `False` regardless of the doubt.
    return kleeneAnd(everyInstance(*this, state, fields, isOutside), trueUnless(others.uncertain));
}

ValidationResult RuntimeController::valuesIntersect(const IterationState& state, TemplateList fields,
                                                    TemplateList others) const {
    // One common value is enough here, so absent instances of the other group cast no doubt and
    // `collectPresentTexts` suffices.
    return valuesIntersect(state, fields, collectPresentTexts(state, others));
}

ValidationResult RuntimeController::valuesIntersect(const IterationState& state, TemplateList fields,
                                                    CollectedTexts others) const {
    // Nothing can lie in an empty set, so the walk is spared.
    if (others.invalid || others.texts.empty()) {
        return ValidationResult::False;
    }
    const ValueSet values = valueSetFor(*this, fields, std::move(others.texts));
    const auto isInside = [&](const RtInternalIdentifier& instance) { return valueInSet(instance, values); };
    return kleeneAnd(someInstance(*this, state, fields, Reach::Existing, isInside), trueUnless(others.uncertain));
}

ValidationResult RuntimeController::valuesNotContained(const IterationState& state, TemplateList fields,
                                                       TemplateList others) const {
    // Without an own value nothing can be missing from the other group, so its texts need not be
    // collected.
    if (allFieldsAbsent(state, fields)) {
        return ValidationResult::False;
    }
    return valuesNotContained(state, fields, collectValueTexts(state, others));
}

ValidationResult RuntimeController::valuesNotContained(const IterationState& state, TemplateList fields,
                                                       CollectedTexts others) const {
    if (others.invalid) {
        return ValidationResult::False;
    }
    const ValueSet values = valueSetFor(*this, fields, std::move(others.texts));
    // One own value outside the set is enough. With A and C against A and B, C is the hit. An
    // empty set is no special case here: every present value lies outside it.
    const auto isOutside = [&](const RtInternalIdentifier& instance) { return valueNotInSet(instance, values); };
    return kleeneAnd(someInstance(*this, state, fields, Reach::Stored, isOutside), trueUnless(others.uncertain));
}

ValidationResult RuntimeController::duplicateValues(const IterationState& state, TemplateList fields) const {
    // An empty list has no first template from which `valueSetFor` could take the mode.
    if (fields.empty()) {
        return ValidationResult::False;
    }
    ValueSet seen = valueSetFor(*this, fields, {});
    // Inserting is the test itself: for A, B, A the third insertion fails, which is the duplicate.
    // In number mode two different texts of equal number count as one value.
    return presentInstancesUntil(*this, state, fields,
                                 [&](const RtInternalIdentifier& instance) { return !insert(*this, seen, instance); });
}

CollectedTexts RuntimeController::collectValueTexts(const IterationState& state, TemplateList fields) const {
    TextSet texts;
    // The test only gathers and always passes, so `False` can come only from an instance that is
    // not applicable. The texts may then be partial, which does no harm as long as callers check
    // `invalid` first.
    const ValidationResult complete = everyInstance(*this, state, fields, [&](const RtInternalIdentifier& instance) {
        texts.insert(textOf(instance));
        return true;
    });
    return {.texts = std::move(texts),
            .uncertain = complete == ValidationResult::Unknown,
            .invalid = complete == ValidationResult::False};
}

CollectedTexts RuntimeController::collectPresentTexts(const IterationState& state, TemplateList fields) const {
    CollectedTexts collected;
    for (const IdentifierTemplate& field : fields) {
        for (const RtInternalIdentifier& instance : instancesOf(*this, state, field, Reach::Existing)) {
            if (fieldState(instance) == FieldState::Present) {
                collected.texts.insert(textOf(instance));
                // Doubt arises only from a predicate field that contributed a text. `invalid` is
                // never set here.
                collected.uncertain |= hasPredicate(field);
            }
        }
    }
    return collected;
}

bool RuntimeController::valueInSet(const RtInternalIdentifier& instance, const ValueSet& values) const {
    return fieldState(instance) == FieldState::Present && contains(*this, values, instance);
}

// Not the negation of `valueInSet`: an instance that is not present is neither in the set nor
// outside it.
bool RuntimeController::valueNotInSet(const RtInternalIdentifier& instance, const ValueSet& values) const {
    return fieldState(instance) == FieldState::Present && !contains(*this, values, instance);
}

// Outside number mode the result stays empty and the texts themselves are compared. Texts that
// stand for the same number shrink to one entry.
NumberSet RuntimeController::numbersOfTexts(const TextSet& texts, bool areNumbers) {
    NumberSet numbers;
    if (areNumbers) {
        for (const std::string& text : texts) {
            numbers.emplace(text);
        }
    }
    return numbers;
}

}  // namespace varnekrules_54_0
