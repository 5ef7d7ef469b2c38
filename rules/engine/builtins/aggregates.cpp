/*
 * Computes sums, extremes, first values and numbers of different values over the instances of rule
 * fields. Most functions only choose a combiner and hand it to `combine`, which lets `feed` walk
 * each field and pass on the values it reads. An instance that is not applicable ends the walk and
 * discards what was gathered. Instances that were cut off or have nothing stored are reported to
 * the combiner as missing. `sumOfProducts` walks two fields in step and does this bookkeeping
 * itself, and the functions on given values need neither fields nor state.
 */
#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "rules/engine/builtins/instance_walk.h"
#include "rules/engine/combiners/date_combiner.h"
#include "rules/engine/combiners/first_value_combiner.h"
#include "rules/engine/combiners/number_combiner.h"
#include "rules/engine/combiners/number_of_different_values_combiner.h"
#include "rules/engine/runtime_controller.h"

namespace varnekrules_54_0 {

namespace {

/// `format` is that of the instance's field, which is applicable.
template <typename T>
T read(const RuntimeController& controller, const RtInternalIdentifier& instance, const IFormatDefinition* format) {
    // `if constexpr` compiles only the branch for `T`, which is needed because the branches return
    // different types. A type that is not listed is read as a string.
    if constexpr (std::is_same_v<T, ZEBRationalNumber>) {
        return controller.numberOfStoredText(instance, format);
    } else if constexpr (std::is_same_v<T, ZEBDate>) {
        return controller.dateOf(instance);
    } else if constexpr (std::is_same_v<T, ZEBDateRange>) {
        return controller.dateRangeOf(instance);
    } else {
        return controller.stringOf(instance);
    }
}

/// Feeds the values of one template to the combiner; false at an instance that is not applicable.
template <typename In, typename Out>
bool feed(const RuntimeController& controller, const IterationState& state, const IdentifierTemplate& field,
          const IFormatDefinition* format, Combiner<In, Out>& combiner, bool restrictToExisting) {
    // Applicability is checked before the read, since `read` relies on it. A false result stops
    // the whole combination, not just this instance.
    const auto add = [&](const RtInternalIdentifier& instance) {
        if (!controller.isApplicable(instance)) {
            return false;
        }
        combiner.add(read<In>(controller, instance, format), format);
        return true;
    };
    // A fixed instance needs no iterator, so neither the bounds nor the filter can mark anything
    // as missing for it.
    if (const RtInternalIdentifier* instance = field.fixedInstance()) {
        return add(*instance);
    }

    FieldInstanceIterator iterator(field, state);
    // Taken before the bounds and the filter, so that the instances they drop still count as
    // unseen.
    std::int64_t unseen = iterator.combinationCount();
    // A cut by the stored maxima marks the result whether or not the walk is restricted to
    // existing instances.
    if (controller.boundByStoredMaxima(iterator)) {
        combiner.markMissing(format);
    }
    if (restrictToExisting) {
        iterator.useFilter(controller.getFeldWerteSpeicher());
    }
    for (const RtInternalIdentifier& instance : InstanceWalk(iterator)) {
        if (!add(instance)) {
            return false;
        }
        --unseen;
    }
    // With six combinations and four visited, `unseen` ends at 2 and the combiner learns that
    // values are missing. Without the filter the count has no say.
    if (restrictToExisting && unseen > 0) {
        combiner.markMissing(format);
    }
    return true;
}

}  // namespace

template <typename In, typename Out>
Out RuntimeController::combine(const IterationState& state, TemplateList fields, Combiner<In, Out>&& combiner,
                               bool restrictToExisting) const {
    // The fields are fed in the order of the list, which decides what a first-value combiner meets
    // first. After a refusal the half-filled combiner is asked only for its empty result.
    for (const IdentifierTemplate& field : fields) {
        if (!feed(*this, state, field, formatOf(field), combiner, restrictToExisting)) {
            return combiner.emptyResult();
        }
    }
    // A predicate on a single field is enough to set `forced`, even if that field contributed no
    // instance.
    return combiner.result(/*forced=*/std::ranges::any_of(fields, hasPredicate));
}

ZEBRationalNumber RuntimeController::sumOf(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, NumberCombiner::SummeCombiner(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::sumOfProducts(const IterationState& state, TemplateList fields) const {
    bool uncertain = false;
    std::vector<FieldInstanceIterator> factors;
    for (const IdentifierTemplate& field : fields) {
        // `boundByStoredMaxima` stands to the left of `||` because it also sets the bounds; behind
        // `hasPredicate` it would be skipped for fields with a predicate.
        uncertain |= boundByStoredMaxima(factors.emplace_back(field, state)) || hasPredicate(field);
    }
    // Both runners start after the loop, when the iterators have their bounds and the vector no
    // longer grows.
    FieldInstanceRunner left = firstOf(factors).instances();
    FieldInstanceRunner right = factors.back().instances();
    ZEBRationalNumber sum(0);
    // Pairs instances by their place in the walk: 2, 3 against 4, 5 gives 8 + 15 = 23. The walk
    // ends with the shorter side.
    while (left.hasNext() && right.hasNext()) {
        const RtInternalIdentifier a = left.next();
        const RtInternalIdentifier b = right.next();
        if (!isApplicable(a) || !isApplicable(b)) {
            return ZEBRationalNumber::INVALID;
        }
        sum = sum + numberOfStoredText(a) * numberOfStoredText(b);
    }
    // A product that is not in the sum may be positive or negative, so the result is marked in
    // both directions.
    return uncertain ? ZEBRationalNumber(sum.getValue(), {.mayBeLarger = true, .mayBeSmaller = true}) : sum;
}

ZEBRationalNumber RuntimeController::maxNumber(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, NumberCombiner::MaxWertCombiner(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::minNumber(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, NumberCombiner::MinWertCombiner(), /*restrictToExisting=*/true);
}

ZEBDate RuntimeController::maxDate(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, DateCombiner::MaxValueCombiner(), /*restrictToExisting=*/true);
}

ZEBDate RuntimeController::minDate(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, DateCombiner::MinValueCombiner(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::firstNumber(const IterationState& state, TemplateList fields) const {
    // The first-value functions pass false, so the walk is not filtered by the store and the
    // combiner also meets instances without a stored value. Restricting it would let a later
    // instance take the place of an empty first one.
    return combine(state, fields, NumberCombiner::FirstValueCombinerNumber(), /*restrictToExisting=*/false);
}

ZEBDate RuntimeController::firstDate(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, FirstValueCombinerDate(), /*restrictToExisting=*/false);
}

ZEBDateRange RuntimeController::firstDateRange(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, FirstValueCombinerDateRange(), /*restrictToExisting=*/false);
}

ZEBString RuntimeController::firstString(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, FirstValueCombinerString(), /*restrictToExisting=*/false);
}

ZEBRationalNumber RuntimeController::numberOfDifferentNumbers(const IterationState& state, TemplateList fields) const {
    // The combiner's input type decides how `feed` reads, so the same fields can be compared as
    // numbers, dates or strings, while the result is a number in each case.
    return combine(state, fields, NumberOfDifferentValuesCombiner<ZEBRationalNumber>(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::numberOfDifferentDates(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, NumberOfDifferentValuesCombiner<ZEBDate>(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::numberOfDifferentStrings(const IterationState& state, TemplateList fields) const {
    return combine(state, fields, NumberOfDifferentValuesCombiner<ZEBString>(), /*restrictToExisting=*/true);
}

ZEBRationalNumber RuntimeController::maxOfNumbers(const NumberSet& numbers) {
    // The values are already read, so no instance is walked and no applicability is checked here.
    return combineValues(numbers, NumberCombiner::MaxWertCombiner());
}

ZEBRationalNumber RuntimeController::minOfNumbers(const NumberSet& numbers) {
    return combineValues(numbers, NumberCombiner::MinWertCombiner());
}

ZEBDate RuntimeController::maxOfDates(std::span<const ZEBDate> dates) {
    return combineValues(dates, DateCombiner::MaxValueCombiner());
}

ZEBDate RuntimeController::minOfDates(std::span<const ZEBDate> dates) {
    return combineValues(dates, DateCombiner::MinValueCombiner());
}

}  // namespace varnekrules_54_0
