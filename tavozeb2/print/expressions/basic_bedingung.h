#pragma once

#include "host/api/print/data_set_service.h"
#include "host/api/print/predicate.h"

namespace tavo::print2 {

/// The base of this library's conditions, with tests that a condition can be built from. A field that is null passes
/// none of them.
class Basic_Bedingung : public formatting::finder::FormatConditionalAssignmentPredicate {
public:
    /// Both are null, with an error in the log, when the state has none.
    static const DataSetServiceTaVoDataImpl* getDataSetService(FormatState& state);
    static const FormatStateVariables* getVariables(FormatState& state, VariableScope scope);

    static bool hatKennzahl(const DataField* field);
    static bool istMziEins(const DataField* field);

    /// Never in a document that shows no sub-areas.
    static bool hatUntersachbereich(const DataField* field, FormatState& state);

    /// Whether the current field has a Sachbereich, and another than the last that was printed.
    static bool istNeuerSachbereich(FormatState& state);

protected:
    /// Throws a `PrintException` that names `sourceFile` when the state has no global store.
    static const FormatStateVariables& requireGlobals(FormatState& state, const char* sourceFile);
};

}  // namespace tavo::print2
