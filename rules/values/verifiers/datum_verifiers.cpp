/*
 * Checks dates by pattern; for a full day the calendar decides as well, since the pattern alone
 * would admit "31.02.17" or "39.19.17".
 */
#include "rules/values/verifiers/datum_verifiers.h"

#include "rules/base/text/pattern.h"
#include "rules/base/text/strings.h"
#include "rules/values/date/calendar.h"

namespace varnekrules_54_0 {

int DatumMMJJVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form(R"((0[1-9]|1[0-2])\.[0-9]{2})");
    return form.matches(wert) ? FehlerIds::keinFehler : FehlerIds::datumUngueltig;
}

int DatumTTMMJJVerifier::pruefe(std::string_view wert, IDefdatenSteuernummer* /*defdaten*/) const {
    static const CompiledPattern form(R"([0-3][0-9]\.[0-1][0-9]\.[0-9]{2})");
    if (!form.matches(wert)) {
        return FehlerIds::datumUngueltig;
    }
    // The form has fixed the positions, so each `substr` yields two digits.
    const int tag = toInt(wert.substr(0, 2));
    const int monat = toInt(wert.substr(3, 2));
    // Two-digit years mean 2000 to 2099: "29.02.00" is tested as a day of 2000, a leap year.
    const int jahr = 2000 + toInt(wert.substr(6, 2));
    return isCalendarDate(tag, monat, jahr) ? FehlerIds::keinFehler : FehlerIds::datumUngueltig;
}

}  // namespace varnekrules_54_0
