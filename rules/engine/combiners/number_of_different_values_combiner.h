/*
 * Counts distinct values by collecting them in a set, and derives the marks of the count only when
 * the result is asked for. A missing instance can only raise the count, whereas uncertainty opens
 * it in both directions.
 */
#pragma once

#include <algorithm>
#include <set>

#include "rules/engine/combiners/combiner.h"
#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0 {

template <typename T>
bool anyUncertain(const std::set<T>& values) {
    return std::ranges::any_of(values, &ZEBValue::isUncertain);
}

template <typename T>
bool anyInvalid(const std::set<T>& values) {
    return std::ranges::any_of(values, &ZEBValue::isInvalid);
}

/// Counts the values that differ in the order of `T`, which for dates includes their marks.
template <typename T>
class NumberOfDifferentValuesCombiner final : public Combiner<T, ZEBRationalNumber> {
public:
    void add(const T& value, const IFormatDefinition* format) override {
        if (value.hasValue()) {
            values_.insert(value);
        } else {
            markMissing(format);
        }
    }

    void markMissing(const IFormatDefinition*) override { incomplete_ = true; }

    ZEBRationalNumber result(bool forced) const override {
        const bool uncertain = forced || anyUncertain(values_);
        // Two certain values and a missing instance give a 2 that may be larger. If one of the two
        // is uncertain, it may also be smaller, since both could turn out equal.
        return ZEBRationalNumber(
            static_cast<int>(values_.size()),
            {.invalid = anyInvalid(values_), .mayBeLarger = uncertain || incomplete_, .mayBeSmaller = uncertain});
    }

private:
    std::set<T> values_;
    bool incomplete_ = false;
};

}  // namespace varnekrules_54_0
