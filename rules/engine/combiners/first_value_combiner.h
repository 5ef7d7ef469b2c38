#pragma once

#include "rules/engine/combiners/combiner.h"
#include "rules/values/date/zeb_date.h"
#include "rules/values/date/zeb_date_range.h"
#include "rules/values/text/zeb_string.h"

namespace varnekrules_54_0 {

/// The first date or range that has a value. It inherits the marks of those before it, and of none after it.
template <typename T>
class FirstValueCombiner final : public Combiner<T, T> {
public:
    void add(const T& value, const IFormatDefinition*) override {
        if (first_.hasValue()) {
            return;
        }
        uncertainSeen_ |= value.isUncertain();
        invalidSeen_ |= value.isInvalid();
        if (value.hasValue()) {
            first_ = value;
        }
    }

    void markMissing(const IFormatDefinition*) override { missing_ = true; }

    T result(bool forced) const override {
        if (invalidSeen_) {
            return T::INVALID;
        }
        const bool uncertain = uncertainSeen_ || forced || (missing_ && !first_.hasValue());
        return uncertain ? first_.withUncertain() : first_;
    }

private:
    T first_ = T::NOT_A_DATE;
    bool uncertainSeen_ = false;
    bool invalidSeen_ = false;
    bool missing_ = false;
};

using FirstValueCombinerDate = FirstValueCombiner<ZEBDate>;
using FirstValueCombinerDateRange = FirstValueCombiner<ZEBDateRange>;

/// The first text that is not empty, as it is: neither what came before it nor `forced` marks it.
class FirstValueCombinerString final : public Combiner<ZEBString, ZEBString> {
public:
    void add(const ZEBString& value, const IFormatDefinition*) override {
        if (!first_.hasValue() && value.hasValue()) {
            first_ = value;
        }
    }

    void markMissing(const IFormatDefinition*) override {}
    ZEBString result(bool) const override { return first_; }

private:
    ZEBString first_ = ZEBString::EMPTY;
};

}  // namespace varnekrules_54_0
