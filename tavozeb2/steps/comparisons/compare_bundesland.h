#pragma once

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Answers `code` when the receivers of the two blocks lie in different Länder. A tax office number that is no number
/// is only logged here; `CheckEmpfaenger` refuses it.
class CompareBundesland final : public INutzdatenComparison {
public:
    explicit CompareBundesland(ResultCode code) : code_(code) {}

    ResultCode compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const override;

private:
    ResultCode code_;
};

}  // namespace tavo::zeb2
