/*
 * Decides on two watermarks from texts in the global store. Both conditions cannot hold at once,
 * since one asks for PrintMode::Live and the other for any other mode.
 */
#include "tavozeb2/print/expressions/watermark_conditions.h"

#include "tavozeb2/print/print_variables.h"

namespace tavo::print2 {

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState& state) const {
    const auto& globals = requireGlobals(state, "tavozeb2/print/expressions/Bedingung_nichtFuerFABestimmt");
    // A live print whose signature mark is not `ja` meets neither condition.
    return readText(&globals, variable::betriebsmodus) == betriebsmodus::client &&
           readText(&globals, variable::dokumentTyp) != dokumenttyp::fzd && readPrintMode(globals) == PrintMode::Live &&
           readText(&globals, variable::istSigniert) == ja;
}

bool Bedingung_istVorschau::evaluate(FormatState& state) const {
    const auto& globals = requireGlobals(state, "tavozeb2/print/expressions/Bedingung_istVorschau");
    const std::string mode = readText(&globals, variable::betriebsmodus);
    // An unknown operating mode counts like a client here, though not in the condition above; the
    // signature plays no part.
    return (mode == betriebsmodus::client || mode == betriebsmodus::unbekannt) &&
           readText(&globals, variable::dokumentTyp) != dokumenttyp::fzd && readPrintMode(globals) != PrintMode::Live;
}

}  // namespace tavo::print2
