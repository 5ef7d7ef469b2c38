#pragma once

namespace varnekrules_54_0 {

/// What the rules know about one field instance.
enum class FieldState {
    Present = 0,
    Absent = 1,
    NotApplicable = 2,  ///< A value behind it failed the formal check, so no rule may rely on it.
};

}  // namespace varnekrules_54_0
