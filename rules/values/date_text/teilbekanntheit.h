#pragma once

namespace varnekrules_54_0 {

/// Which parts of a date may be unknown, and are then written as zeros.
enum class Teilbekanntheit {
    Bekannt = 0,        ///< None.
    TagOptional = 1,    ///< The day.
    MonatOptional = 2,  ///< The day, or day and month.
    JahrOptional = 3,   ///< The day, day and month, or all three.
};

}  // namespace varnekrules_54_0
