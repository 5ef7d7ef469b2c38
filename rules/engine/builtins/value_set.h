#pragma once

#include <set>
#include <string>

#include "rules/values/number/zeb_rational_number.h"
#include "rules/values/text/zeb_string.h"

namespace varnekrules_54_0 {

// These order by value alone, so of two values that differ only in their marks they hold the first.
using TextSet = std::set<std::string>;
using StringSet = std::set<ZEBString>;
using NumberSet = std::set<ZEBRationalNumber>;

/// The texts of some field instances, and how far they can be trusted.
struct CollectedTexts {
    TextSet texts = {};
    bool uncertain = false;  ///< A test that holds on them is `Unknown`.
    bool invalid = false;    ///< Every test on them is `False`.
};

/// Values among which that of a field is looked for: as a number in number mode, else as a text.
struct ValueSet {
    bool numberMode = false;
    TextSet texts = {};
    NumberSet numbers = {};
};

}  // namespace varnekrules_54_0
