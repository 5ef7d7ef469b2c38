#pragma once

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Writes a date by its field's pattern; "MM" and "TT.MM." are completed by the assessment year. Throws
/// `std::out_of_range` for a value that is too short to be taken apart.
class DatumFormatter : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Shows a range of dates as it is stored, with its digits as the Kennzahl text. Three fields have there only the days
/// and months of the part that lies in the assessment year; they throw `std::out_of_range` for too few digits.
class DatumBereichFormatter final : public DatumFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
