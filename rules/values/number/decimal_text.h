#pragma once

#include <string_view>

namespace varnekrules_54_0 {

/// The digits that count in a decimal text, as views into it.
struct DecimalText {
    bool negative;
    std::string_view integerDigits;  ///< Without leading zeros.
    std::string_view decimalDigits;  ///< Without trailing zeros.
};

/// Takes apart an optional "-" and digits with at most one "," or ".".
/// Throws `std::runtime_error`, naming the first character that does not fit.
DecimalText splitDecimalText(std::string_view text);

}  // namespace varnekrules_54_0
