#pragma once

#include "tavozeb2/print/formatter/formatter.h"

namespace tavo::print2::businesslogic::formatter {

/// Shows the key. Where the template sets "oberflaechenwertDrucken", to whatever value, the running text has the key's
/// display text instead.
class EnumerationFormatter final : public DefaultFormatter {
public:
    FormattedValue format(const FieldContext& context) const override {
        const std::string& key = context.field.getWert();
        const FormatStateVariables* locals = context.state.getVariables(VariableScope::Local);
        if (context.daten == nullptr || locals == nullptr || !locals->hasVariable("oberflaechenwertDrucken")) {
            return FormattedValue::both(key);
        }
        return {context.daten->getOberflaechenwert(context.field.getFeldkennung(), key), key};
    }
};

}  // namespace tavo::print2::businesslogic::formatter
