#pragma once

#include <string>
#include <utility>

#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Answers `code` when one field instance has different values in the two blocks. An absent value is the empty text.
class CompareFeldwert final : public INutzdatenComparison {
public:
    CompareFeldwert(const ZEBIdentifier& identifier, ResultCode code)
        : CompareFeldwert(identifier, code, "Unterschiedliche Feldwerte in " + identifier.getName()) {}

    /// `description` begins the line in the log.
    CompareFeldwert(ZEBIdentifier identifier, ResultCode code, std::string description)
        : identifier_(std::move(identifier)), code_(code), description_(std::move(description)) {}

    ResultCode compare(const ProcessingContext& context, const ZEBDaten& a, const ZEBDaten& b) const override;

private:
    ZEBIdentifier identifier_;
    ResultCode code_;
    std::string description_;
};

}  // namespace tavo::zeb2
