#pragma once

#include <string_view>

#include "rules/meta/meta_interfaces.h"
#include "tavozeb2/data/path_memo.h"
#include "tavozeb2/steps/processing_step.h"

namespace tavo::zeb2 {

/// Refuses a block that has a value in a field with the Eingefuegt-Kennzeichen "J" or "P". The log names them all.
class CheckEingefuegtKennzeichen final : public INutzdatenProcessingStep {
public:
    /// `meta` must outlive the step.
    explicit CheckEingefuegtKennzeichen(const rules::IMetaDatenartVZApp& meta) : meta_(meta) {}

    ResultCode process(const iface::ITransferHeader& header, ZEBDaten& block, const ProcessingContext& context,
                       iface::IResultCollection& results) override;

private:
    /// What the metadata say of a path.
    enum class Field {
        Unknown,
        Ordinary,
        Inserted,  ///< With the Eingefuegt-Kennzeichen "J" or "P".
    };

    Field fieldOf(std::string_view path) const;

    const rules::IMetaDatenartVZApp& meta_;
    PathMemo<Field> fields_;
};

}  // namespace tavo::zeb2
