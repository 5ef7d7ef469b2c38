/*
 * Turns a numeric field's raw value into print text, choosing by the field's format between area,
 * year and grouped number.
 */
#include "tavozeb2/print/formatter/zahl_formatter.h"

#include <string_view>

#include "util/text/number_text.h"
#include "util/text/strings.h"
#include "util/text/utf8_strings.h"

namespace tavo::print2::businesslogic::formatter {
namespace {

namespace utf8str = util::utf8str;

// Padding to five digits leaves at least one for the hectares: "7" becomes "00007" and prints as
// "0/00/07".
std::string areaText(std::string_view squareMetres) {
    std::string hectares = utf8str::padLeft(squareMetres, 5, '0');
    const std::string metres = utf8str::popLast(hectares, 2);
    const std::string ares = utf8str::popLast(hectares, 2);
    return hectares + '/' + ares + '/' + metres;
}

std::string withCents(const std::string& number) {
    if (util::contains(number, ",")) {
        return number;
    }
    // The sign is set aside so that no zero lands in front of it: "-5" is padded to "005" and
    // becomes "-0,05".
    const std::string sign = number.starts_with('-') ? "-" : "";
    std::string euros = utf8str::padLeft(number.substr(sign.size()), 3, '0');
    const std::string cents = utf8str::popLast(euros, 2);
    return sign + euros + ',' + cents;
}

}  // namespace

FormattedValue ZahlFormatter::format(const FieldContext& context) const {
    const DataField& field = context.field;
    if (field.getFormat() == "ha/a/m") {
        return FormattedValue::both(areaText(field.getWert()));
    }
    if (field.getFormat() == "JJJJ") {
        return {field.getWert()};
    }
    // This must come first: `withCents` looks for the comma, and `groupThousands` adds points of
    // its own.
    const std::string number = util::replaceAll(field.getWert(), ".", ",");
    return FormattedValue::both(
        util::groupThousands(field.getAnzahlNachkommastellen() == 2 ? withCents(number) : number));
}

}  // namespace tavo::print2::businesslogic::formatter
