#pragma once

namespace varnekrules_54_0 {

/// The outcome of a rule condition. A rule reports its finding when its check condition is not `False`.
enum class ValidationResult { True = 0, Unknown = 1, False = 2 };

/// Kleene's disjunction and conjunction. They throw `std::invalid_argument` when `q` is none of the three values.
ValidationResult kleeneOr(ValidationResult p, ValidationResult q);
ValidationResult kleeneAnd(ValidationResult p, ValidationResult q);

/// The outcome of a test that holds.
constexpr ValidationResult trueUnless(bool uncertain) {
    return uncertain ? ValidationResult::Unknown : ValidationResult::True;
}

constexpr ValidationResult verdict(bool holds, bool uncertain = false) {
    return holds ? trueUnless(uncertain) : ValidationResult::False;
}

/// The outcome of a test that further input could always undo.
constexpr ValidationResult unknownIf(bool holds) {
    return verdict(holds, /*uncertain=*/true);
}

}  // namespace varnekrules_54_0
