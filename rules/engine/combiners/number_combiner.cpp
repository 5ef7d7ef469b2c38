#include "rules/engine/combiners/number_combiner.h"

#include "rules/meta/formats/format_definition_zahl.h"

namespace varnekrules_54_0 {

namespace NumberCombiner {

void NumberCombiner::add(const ZEBRationalNumber& value, const IFormatDefinition* format) {
    // A 0 that is invalid or uncertain is how an absent or unusable instance reads (the value of
    // `ZEBRationalNumber::EMPTY`, whose empty mark is not asked): it is skipped. Every other value is added, marks
    // and all.
    const bool standsForAMissingInstance =
        value.getValue() == RationalNumber::ZERO && (value.isInvalid() || value.isUncertain());
    if (standsForAMissingInstance) {
        markMissing(format);
    } else {
        accumulate(value);
    }
}

void NumberCombiner::accumulate(const ZEBRationalNumber& value) {
    accumulator_ = combineStep(accumulator_, value);
    nothingAdded_ = false;
}

void NumberCombiner::markMissing(const IFormatDefinition* format) {
    incomplete_ = true;
    mayDecrease_ = mayDecrease_ || missingMayDecrease(format);
}

ZEBRationalNumber NumberCombiner::result(bool forced) const {
    if (!forced && !incomplete_) {
        return accumulator_;
    }
    const bool wideOpen = forced || nothingAdded_;
    return ZEBRationalNumber(accumulator_.getValue(), {.mayBeLarger = wideOpen || missingMayIncrease(),
                                                       .mayBeSmaller = wideOpen || mayDecrease_});
}

bool SummeCombiner::missingMayDecrease(const IFormatDefinition* format) const {
    const auto* zahl = dynamic_cast<const FormatDefinitionZahl*>(format);
    return zahl == nullptr || zahl->isVorzeichenErlaubt();
}

}  // namespace NumberCombiner

ZEBRationalNumber combineValues(const std::set<ZEBRationalNumber>& values, NumberCombiner::NumberCombiner&& combiner) {
    for (const ZEBRationalNumber& value : values) {
        combiner.accumulate(value);
    }
    return combiner.result(/*forced=*/false);
}

}  // namespace varnekrules_54_0
