/*
 * Answers yes-or-no questions about a data field and the state of a print, for conditions to
 * combine. Tests that need the service or the global store get them through two getters, which log
 * a missing one; the test then answers false and the print goes on. requireGlobals is the strict
 * counterpart and throws instead. Nothing is kept between calls, and the variables are read but
 * not written.
 */
#include "tavozeb2/print/expressions/basic_bedingung.h"

#include "host/api/print/print_exception.h"
#include "tavozeb2/diagnostics/log.h"
#include "tavozeb2/print/data_set_lookup.h"
#include "tavozeb2/print/print_variables.h"

// The misspellings in these texts are kept: a host may match on them.

namespace tavo::print2 {
namespace {

using zeb2::logDebug;
using zeb2::logError;

bool isGiven(const DataField* field) {
    if (field == nullptr) {
        logDebug("keine Daten vorhanden");
    }
    return field != nullptr;
}

}  // namespace

const DataSetServiceTaVoDataImpl* Basic_Bedingung::getDataSetService(FormatState& state) {
    return findDataSetService(state, "Bedingung wird ignoriert");
}

const FormatStateVariables* Basic_Bedingung::getVariables(FormatState& state, VariableScope scope) {
    const FormatStateVariables* store = state.getVariables(scope);
    if (store == nullptr) {
        logError("Kann auf den Variablenspeciher mit Gueltigkeitsbereich ", static_cast<int>(scope),
                 " nicht zugreifen - Bedingung wird ignoriert!");
    }
    return store;
}

// getVariables has already logged the missing store when this throws, so the log holds a line
// besides the exception.
const FormatStateVariables& Basic_Bedingung::requireGlobals(FormatState& state, const char* sourceFile) {
    const FormatStateVariables* globals = getVariables(state, VariableScope::Global);
    if (globals == nullptr) {
        throw PrintException("Keine globalen Variablen gefunden - Bedingung ist Voraschau wird abgebrochen.",
                             sourceFile, 33);
    }
    return *globals;
}

bool Basic_Bedingung::hatKennzahl(const DataField* field) {
    if (!isGiven(field) || !field->hatKennzahl()) {
        return false;
    }
    logDebug("eine kennzahl vorhanden ");
    return true;
}

bool Basic_Bedingung::istMziEins(const DataField* field) {
    if (!isGiven(field)) {
        return false;
    }
    // The number is asked for only when the field has one. Having it is not enough: an Mzi of 2
    // fails too.
    if (!field->hatMzi()) {
        logDebug("kein Mzi");
        return false;
    }
    if (field->getMzi() != 1) {
        return false;
    }
    logDebug("Mzi ist 1");
    return true;
}

bool Basic_Bedingung::hatUntersachbereich(const DataField* field, FormatState& state) {
    // The service is only tested for being there; the answer comes from the given field, not from
    // the service's current one.
    if (!isGiven(field) || getDataSetService(state) == nullptr) {
        return false;
    }
    const FormatStateVariables* globals = getVariables(state, VariableScope::Global);
    if (globals == nullptr || dokumenttyp::hasOwnLayout(readText(globals, variable::dokumentTyp))) {
        return false;
    }
    logDebug(field->hatUntersachbereich() ? "hat USB" : "hat kein USB");
    return field->hatUntersachbereich();
}

bool Basic_Bedingung::istNeuerSachbereich(FormatState& state) {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    // Without a service the store stays null, so the next test covers both and a null service is
    // not used.
    const FormatStateVariables* globals = service != nullptr ? getVariables(state, VariableScope::Global) : nullptr;
    if (globals == nullptr || !isGiven(service->getCurrentDataField())) {
        return false;
    }
    const DataField& field = *service->getCurrentDataField();
    if (!field.hatSachbereich()) {
        logDebug("Kein aktueller Sachbereich");
        return false;
    }
    // The last Sachbereich is read here and not updated, so the answer for a field stays the same
    // until the variable changes. With none stored, the field's Sachbereich counts as new; with
    // "10" stored, "10" gives false and "11" gives true.
    const auto last = globals->getStringVariable(getContext_KEY_LETZTER_SB());
    if (!last) {
        logDebug("Kein vorangangener Sachbereich");
        return true;
    }
    logDebug("Letzter Sachbereich ist=", *last);
    if (field.getSachbereich() == *last) {
        return false;
    }
    logDebug("Aktueller Sachbereich ist=", field.getSachbereich());
    return true;
}

}  // namespace tavo::print2
