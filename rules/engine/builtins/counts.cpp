/*
 * Counts field instances that are present or match a value, and finds the highest index in use.
 * Each function walks the instances, asks `fieldState` about them and answers `INVALID` when it
 * meets one that is not applicable. Next to the count they track whether further input could
 * change it, and put that into the marks of the result. Groups are counted through their own
 * iterators, which `groupIterators` builds for one use.
 */
#include <algorithm>
#include <cstdint>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/builtins/last_index.h"
#include "rules/engine/runtime_controller.h"

namespace varnekrules_54_0 {

namespace {

/// A predicate may pick other instances once more is known, so what it picked can move a count both ways.
ZEBRationalNumber countResult(int count, bool incomplete, bool picked) {
    // Two hits with one instance still open give 2, possibly larger; if a predicate picked a hit,
    // the 2 may also turn out smaller.
    return ZEBRationalNumber(count, {.mayBeLarger = incomplete || picked, .mayBeSmaller = picked});
}

}  // namespace

ZEBRationalNumber RuntimeController::countPresent(const IterationState& state, TemplateList fields) const {
    int count = 0;
    std::int64_t expected = 0;
    bool picked = false;
    for (const IdentifierTemplate& field : fields) {
        const FieldInstanceIterator iterator(field, state);
        // Taken from the iterator before it is narrowed to existing instances. Five combinations
        // with three present leave `count < expected`, which marks the 3 as possibly larger.
        expected += iterator.combinationCount();
        for (const RtInternalIdentifier& instance : InstanceWalk(narrowed(*this, iterator, Reach::Existing))) {
            // A container that holds a refused value counts when it holds a sound one too.
            if (fieldState(instance) == FieldState::Present) {
                ++count;
                picked |= hasPredicate(field);
            } else if (!isApplicable(instance, /*strict=*/true)) {
                return ZEBRationalNumber::INVALID;
            }
        }
    }
    return countResult(count, count < expected, picked);
}

ZEBRationalNumber RuntimeController::countPresentInGroups(const IterationState& state,
                                                          const FieldsByGroup& groups) const {
    return countPresentInGroups(groupIterators(state, groups));
}

// Takes the iterators by value because narrowing and walking them uses them up.
ZEBRationalNumber RuntimeController::countPresentInGroups(std::vector<GroupInstanceIterator> groups) const {
    int count = 0;
    std::int64_t expected = 0;
    for (GroupInstanceIterator& group : groups) {
        // Has to come before `narrow`, or the groups without stored values would not show up as
        // still open.
        expected += group.combinationCount();
        group.narrow(store_);
        while (const auto instance = group.next()) {
            const FieldState found = fieldState(*instance);
            if (found == FieldState::NotApplicable) {
                return ZEBRationalNumber::INVALID;
            }
            if (found == FieldState::Present) {
                ++count;
                // A group counts once, however many of its fields are present. What follows in the
                // group is not looked at, so a field that is not applicable matters only ahead of
                // the first present one.
                group.skipGroup();
            }
        }
    }
    return ZEBRationalNumber(count, {.mayBeLarger = count < expected});
}

std::vector<GroupInstanceIterator> RuntimeController::groupIterators(const IterationState& state,
                                                                     const FieldsByGroup& groups) {
    std::vector<GroupInstanceIterator> iterators;
    iterators.reserve(groups.size());
    for (const auto& [group, fields] : groups) {
        iterators.emplace_back(group, fields, state);
    }
    return iterators;
}

ZEBRationalNumber RuntimeController::countMatching(std::string_view text, const ZEBRationalNumber& number,
                                                   const IterationState& state, TemplateList fields,
                                                   MatchMode mode) const {
    int count = 0;
    bool incomplete = false;
    bool picked = false;
    for (const IdentifierTemplate& field : fields) {
        FieldInstanceIterator iterator(field, state);
        // The bounds are set by the left operand, so it must run even for a field with a
        // predicate.
        incomplete |= boundByStoredMaxima(iterator) || hasPredicate(field);
        for (const RtInternalIdentifier& instance : InstanceWalk(iterator)) {
            const FieldState found = fieldState(instance);
            if (found == FieldState::NotApplicable) {
                return ZEBRationalNumber::INVALID;
            }
            // An absent value may still arrive and match, so the count can grow.
            if (found == FieldState::Absent) {
                // `mode` picks the one comparison that is made; the other of `text` and `number`
                // goes unread, which is why the callers below can pass anything for it.
                incomplete = true;
            } else if (mode == MatchMode::Numbers ? numberOf(instance) == number : textOf(instance) == text) {
                ++count;
                // Only a hit can be lost again when the predicate picks differently, so a field
                // without hits does not make the count possibly smaller.
                picked |= hasPredicate(field);
            }
        }
    }
    return countResult(count, incomplete, picked);
}

ZEBRationalNumber RuntimeController::countWithText(std::string_view text, const IterationState& state,
                                                   TemplateList fields) const {
    return countMatching(text, ZEBRationalNumber(0), state, fields, MatchMode::Texts);
}

ZEBRationalNumber RuntimeController::countWithNumber(const ZEBRationalNumber& number, const IterationState& state,
                                                     TemplateList fields) const {
    return countMatching({}, number, state, fields, MatchMode::Numbers);
}

ZEBRationalNumber RuntimeController::maxPresentIndex(const IterationState& state, TemplateList fields) const {
    int highestPresent = 0;
    int highestNamed = 0;
    for (const IdentifierTemplate& field : fields) {
        int index = 0;
        // Absent instances are walked too, because they show how far the index could still rise.
        for (const RtInternalIdentifier& instance : instancesOf(*this, state, field, Reach::All)) {
            const FieldState found = fieldState(instance);
            if (found == FieldState::NotApplicable) {
                return ZEBRationalNumber::INVALID;
            }
            // Overwritten at each step, so after the loop it holds the index of the field's last
            // instance, and that is what `highestNamed` takes.
            index = lastIndexOfIndexed(instance);
            if (found == FieldState::Present) {
                highestPresent = std::max(highestPresent, index);
            }
        }
        highestNamed = std::max(highestNamed, index);
    }
    // With index 3 the highest present and 5 the highest named, the result is 3, possibly larger.
    // Without any instance both stay 0 and the 0 carries no mark.
    return ZEBRationalNumber(highestPresent, {.mayBeLarger = highestPresent < highestNamed});
}

}  // namespace varnekrules_54_0
