#pragma once

#include <string_view>

namespace varnekrules_54_0 {

/// The end of a period towards which an incomplete date is completed.
enum class PeriodBoundary { Start = 0, End = 1 };

constexpr PeriodBoundary periodBoundary(bool start) {
    return start ? PeriodBoundary::Start : PeriodBoundary::End;
}

constexpr int periodBoundaryKey(PeriodBoundary boundary) {
    return static_cast<int>(boundary);
}

constexpr std::string_view monthForPeriodBoundary(PeriodBoundary boundary) {
    return boundary == PeriodBoundary::Start ? "01" : "12";
}

}  // namespace varnekrules_54_0
