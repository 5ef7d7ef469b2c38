#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/values/number/zeb_rational_number.h"

namespace varnekrules_54_0 {

/// The values of some fields in one row of a table, in the order of their templates. An absent value is a gap.
struct Row {
    std::vector<std::optional<std::string>> texts = {};
    std::vector<std::optional<ZEBRationalNumber>> numbers = {};

    bool isEmpty() const { return texts.empty() && numbers.empty(); }
};

}  // namespace varnekrules_54_0
