#pragma once

#include "host/api/print/fixation.h"

namespace tavo::kiwo {

/// The fixation of the wage-tax return: it exports all that the head and the foot of the form show.
class KiwoVorbereitung final : public print2::FormatFixationExternalClass {
public:
    /// Exports nothing when `state` has no block. Throws as `BaseFixation2::execute` and `exportPeriod` do.
    void execute(print2::FormatState& state, const print2::SimplyTypedMap& parameters,
                 print2::SimplyTypedMap& exports) override;
    void completeFixation() override {}
};

}  // namespace tavo::kiwo
