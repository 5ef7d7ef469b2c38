#pragma once

#include <string_view>

#include "host/api/print/base_object.h"
#include "host/api/print/data_set_service.h"
#include "host/api/print/format_state.h"
#include "host/api/print/simply_typed_map.h"

namespace tavo::print2 {

/// The base of fixations. A fixation runs once for each block, before anything is laid out, and turns the block's data
/// into the variables of the form's head and foot.
class FormatFixationExternalClass : public BaseObject {
public:
    /// `parameters` are the template's. What is put into `exports` is copied to the global store afterwards.
    virtual void execute(FormatState& state, const SimplyTypedMap& parameters, SimplyTypedMap& exports) = 0;

    /// Called once the exports have been copied.
    virtual void completeFixation() = 0;

    /// Sets `variableName` in `target` to `prefix` followed by the stored value of the field `fieldId`. Without such a
    /// value nothing is set, and the answer is `optional`.
    virtual bool exportDataField(FormatState& state, std::string_view fieldId, SimplyTypedMap& target,
                                 std::string_view variableName, bool optional, std::string_view prefix);

protected:
    /// Null when the state has none.
    static DataSetServiceTaVoDataImpl* getDataSetService(FormatState& state);
    static FormatStateVariables* getVariables(FormatState& state, VariableScope scope);
};

}  // namespace tavo::print2
