#include "tavozeb2/print/formatter/ja_formatter.h"

#include <string_view>

#include "tavozeb2/print/print_variables.h"
#include "util/text/strings.h"

namespace tavo::print2::businesslogic::formatter {
namespace {

std::string fillPattern(const FieldContext& context, std::string_view patternName) {
    const std::string pattern = readText(context.state.getVariables(VariableScope::Global), patternName);
    const std::string& wert = context.field.getWert();
    return pattern.empty() ? wert : util::replaceAll(pattern, "${wert}", wert);
}

FormattedValue asNo(const FieldContext& context) {
    return {fillPattern(context, variable::falseDrucktext), fillPattern(context, variable::falseKennzahltext)};
}

}  // namespace

FormattedValue JaFormatter::format(const FieldContext& context) const {
    return {fillPattern(context, variable::trueDrucktext), fillPattern(context, variable::trueKennzahltext)};
}

FormattedValue JaNeinFormatter::format(const FieldContext& context) const {
    const std::string& wert = context.field.getWert();
    const bool yes = wert == readText(context.state.getVariables(VariableScope::Local), "jaWert");
    FormattedValue texts = yes ? JaFormatter::format(context) : asNo(context);
    if (wert == "true" || wert == "false") {
        texts.druckText = yes ? "Ja" : "Nein";
    }
    return texts;
}

}  // namespace tavo::print2::businesslogic::formatter
