#pragma once

#include <set>

#include "rules/engine/combiners/combiner.h"
#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0 {

namespace NumberCombiner {

/// Folds numbers with `combineStep`, and keeps track of the directions in which missing ones could move the result.
class NumberCombiner : public Combiner<ZEBRationalNumber, ZEBRationalNumber> {
public:
    /// A marked 0 stands for an instance without a value, and counts as missing.
    void add(const ZEBRationalNumber& value, const IFormatDefinition* format) final;
    /// Takes any value, a marked 0 too.
    void accumulate(const ZEBRationalNumber& value);
    void markMissing(const IFormatDefinition* format) final;
    ZEBRationalNumber result(bool forced) const final;

protected:
    bool nothingAdded() const { return nothingAdded_; }

private:
    /// The accumulator is 0 as long as nothing was added.
    virtual ZEBRationalNumber combineStep(const ZEBRationalNumber& accumulator,
                                          const ZEBRationalNumber& value) const = 0;
    /// Asked for the result, if something was missing.
    virtual bool missingMayIncrease() const = 0;
    /// Asked whenever something is missing.
    virtual bool missingMayDecrease(const IFormatDefinition* format) const = 0;

    ZEBRationalNumber accumulator_{0};
    bool nothingAdded_ = true;
    bool incomplete_ = false;
    bool mayDecrease_ = false;
};

/// The first number.
class FirstValueCombinerNumber final : public NumberCombiner {
    ZEBRationalNumber combineStep(const ZEBRationalNumber& accumulator, const ZEBRationalNumber& value) const override {
        return nothingAdded() ? value : accumulator;
    }
    bool missingMayIncrease() const override { return nothingAdded(); }
    bool missingMayDecrease(const IFormatDefinition*) const override { return nothingAdded(); }
};

/// The largest number.
class MaxWertCombiner final : public NumberCombiner {
    ZEBRationalNumber combineStep(const ZEBRationalNumber& accumulator, const ZEBRationalNumber& value) const override {
        return nothingAdded() ? value : ZEBRationalNumber::max(accumulator, value);
    }
    bool missingMayIncrease() const override { return true; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return false; }
};

/// The smallest number.
class MinWertCombiner final : public NumberCombiner {
    ZEBRationalNumber combineStep(const ZEBRationalNumber& accumulator, const ZEBRationalNumber& value) const override {
        return nothingAdded() ? value : ZEBRationalNumber::min(accumulator, value);
    }
    bool missingMayIncrease() const override { return false; }
    bool missingMayDecrease(const IFormatDefinition*) const override { return true; }
};

/// The sum.
class SummeCombiner final : public NumberCombiner {
    ZEBRationalNumber combineStep(const ZEBRationalNumber& accumulator, const ZEBRationalNumber& value) const override {
        return accumulator + value;
    }
    bool missingMayIncrease() const override { return true; }
    /// Unless the field is a number without sign.
    bool missingMayDecrease(const IFormatDefinition* format) const override;
};

}  // namespace NumberCombiner

/// Folds numbers that belong to no field, so that none of them counts as missing.
ZEBRationalNumber combineValues(const std::set<ZEBRationalNumber>& values, NumberCombiner::NumberCombiner&& combiner);

}  // namespace varnekrules_54_0
