#pragma once

#include "rules/values/validation_result.h"

namespace varnekrules_54_0 {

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
