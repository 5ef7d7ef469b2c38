#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/api/print/iterator_attendant.h"

namespace tavo::print2 {

/// Copies the properties of each field into local variables. With the parameter "exportModus" set to "MAPPING" they
/// get names that begin with "feld."; with "DURCHREICHEN", or anything else, they keep their own.
class PropertyPublisherAttendant : public IteratorAttendant {
public:
    /// The export name of a property that is left out on purpose.
    static constexpr std::string_view notExported = "wird.nicht.exportiert";

    void onStart(FormatState& state) override;
    void onField(FormatState& state, const DataField& field) override;

    /// Nothing for a property that the mapping does not know.
    virtual std::optional<std::string> getExportName(std::string_view property) const;

private:
    enum class ExportMode { Durchreichen = 1, Mapping = 2 };

    ExportMode mode_ = ExportMode::Durchreichen;
};

}  // namespace tavo::print2
