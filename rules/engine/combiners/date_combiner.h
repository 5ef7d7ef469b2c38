/*
 * Reduces dates to the latest or the earliest one: a subclass's step folds each added date into
 * the accumulator, while a missing instance only sets a flag that `result` turns into an uncertain
 * mark. Without any date the accumulator is still NOT_A_DATE.
 */
#pragma once

#include <span>

#include "rules/engine/combiners/combiner.h"
#include "rules/values/date/zeb_date.h"

namespace varnekrules_54_0 {

namespace DateCombiner {

/// Folds dates with `combineStep`.
class DateCombiner : public Combiner<ZEBDate, ZEBDate> {
public:
    // The first date is folded with NOT_A_DATE, so `combineStep` has to cope with that operand.
    void add(const ZEBDate& value, const IFormatDefinition*) final { accumulator_ = combineStep(accumulator_, value); }
    void markMissing(const IFormatDefinition*) final { incomplete_ = true; }
    ZEBDate result(bool forced) const final {
        return forced || incomplete_ ? accumulator_.withUncertain() : accumulator_;
    }

private:
    virtual ZEBDate combineStep(const ZEBDate& accumulator, const ZEBDate& value) const = 0;

    ZEBDate accumulator_ = ZEBDate::NOT_A_DATE;
    bool incomplete_ = false;
};

/// The latest date.
class MaxValueCombiner final : public DateCombiner {
    ZEBDate combineStep(const ZEBDate& accumulator, const ZEBDate& value) const override {
        return ZEBDate::max(accumulator, value);
    }
};

/// The earliest date.
class MinValueCombiner final : public DateCombiner {
    ZEBDate combineStep(const ZEBDate& accumulator, const ZEBDate& value) const override {
        return ZEBDate::min(accumulator, value);
    }
};

}  // namespace DateCombiner

/// Folds dates that belong to no field.
inline ZEBDate combineValues(std::span<const ZEBDate> values, DateCombiner::DateCombiner&& combiner) {
    for (const ZEBDate& value : values) {
        combiner.add(value, nullptr);
    }
    // Nothing is marked missing here, so with a fresh combiner only the folding itself can leave a
    // mark.
    return combiner.result(/*forced=*/false);
}

}  // namespace varnekrules_54_0
