#include "tavozeb2/print/formatter/datum_formatter.h"

#include <algorithm>
#include <string_view>

#include "tavozeb2/print/formatter/filter_digits.h"

namespace tavo::print2::businesslogic::formatter {
namespace {

bool isCutToYear(const DataField& field) {
    constexpr std::string_view idEndings[] = {"/0500703", "/0501903", "/0503903"};
    constexpr std::string_view fullRange = "TT.MM.JJJJ-TT.MM.JJJJ";
    return field.getWert().size() == fullRange.size() &&
           std::ranges::any_of(idEndings, [&](std::string_view end) { return field.getFeldkennung().ends_with(end); });
}

/// From TTMMJJJJTTMMJJJJ to TTMMTTMM.
std::string partWithinYear(std::string_view digits, std::string_view year) {
    const std::string_view startYear = digits.substr(4, 4);
    const std::string_view endYear = digits.substr(12, 4);
    if ((startYear < year && endYear < year) || (startYear > year && endYear > year)) {
        return "keinWert";
    }
    const std::string_view start = startYear < year ? "0101" : digits.substr(0, 4);
    const std::string_view end = endYear > year ? "3112" : digits.substr(8, 4);
    return std::string(start).append(end);
}

}  // namespace

FormattedValue DatumFormatter::format(const FieldContext& context) const {
    const std::string& pattern = context.field.getDatumFormat();
    const std::string& wert = context.field.getWert();
    if (pattern == "MM") {
        return FormattedValue::both(wert + '.' + context.veranlagungszeitraum);
    }
    if (pattern == "TTMM") {
        return {wert.substr(0, 2) + '.' + wert.substr(2, 2) + '.'};
    }
    if (pattern == "JJJJMMTT") {
        return {wert.substr(6, 2) + '.' + wert.substr(4, 2) + '.' + wert.substr(0, 4)};
    }
    return {pattern == "TT.MM." ? wert + context.veranlagungszeitraum : wert, zeb2::filterDigits(wert)};
}

FormattedValue DatumBereichFormatter::format(const FieldContext& context) const {
    const std::string& wert = context.field.getWert();
    const std::string digits = zeb2::filterDigits(wert);
    return {wert, isCutToYear(context.field) ? partWithinYear(digits, context.veranlagungszeitraum) : digits};
}

}  // namespace tavo::print2::businesslogic::formatter
