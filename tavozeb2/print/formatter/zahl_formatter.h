#pragma once

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Writes "1234.50" as "1.234,50". In a field with two decimal places, a value without a separator counts cents. An
/// area ("ha/a/m") is written as "1/23/45"; a year ("JJJJ") stays as it is and has no Kennzahl text.
class ZahlFormatter : public Formatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

class GeldMitCentFormatter final : public ZahlFormatter {};
class GeldOhneCentFormatter final : public ZahlFormatter {};

}  // namespace tavo::print2::businesslogic::formatter
