#pragma once

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// For the predefined types. The running text has a tax number or an Einheitswert file number in its Land's notation
/// and an e-mail address with its domain decoded; a value that does not convert stays as it is.
class VordefiniertFormatter final : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override;
};

}  // namespace tavo::print2::businesslogic::formatter
