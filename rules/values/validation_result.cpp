/*
 * Computes the three-valued operations as minimum and maximum of the enumerators once `q` has
 * passed a range check: for Unknown and False, or gives min(1, 2) = Unknown, and gives max(1, 2) =
 * False.
 */
#include "rules/values/validation_result.h"

#include <algorithm>
#include <stdexcept>

namespace varnekrules_54_0 {
namespace {

ValidationResult checked(ValidationResult result) {
    if (result < ValidationResult::True || result > ValidationResult::False) {
        throw std::invalid_argument("Invalid validation result type.");
    }
    return result;
}

}  // namespace

// The values ascend from true to false.

ValidationResult kleeneOr(ValidationResult p, ValidationResult q) {
    return std::min(p, checked(q));
}

ValidationResult kleeneAnd(ValidationResult p, ValidationResult q) {
    return std::max(p, checked(q));
}

}  // namespace varnekrules_54_0
