#pragma once

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Puts the value into the template's patterns for "yes", in place of "${wert}". Without a pattern it stays as it is.
class JaFormatter : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

/// Takes the patterns for "yes" when the value equals the local variable "jaWert", and else those for "no". The values
/// "true" and "false" are printed as a plain "Ja" or "Nein", by the same test.
class JaNeinFormatter final : public JaFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
