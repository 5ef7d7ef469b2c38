#include "host/api/print/fixation.h"

#include <string>

namespace tavo::print2 {

bool FormatFixationExternalClass::exportDataField(FormatState& state, std::string_view fieldId, SimplyTypedMap& target,
                                                  std::string_view variableName, bool optional,
                                                  std::string_view prefix) {
    const DataSetServiceTaVoDataImpl* service = getDataSetService(state);
    const auto field = service == nullptr ? nullptr : service->getDataField(fieldId);
    if (!field) {
        return optional;
    }
    target.setStringVariable(variableName, std::string(prefix) + field->getWert());
    return true;
}

DataSetServiceTaVoDataImpl* FormatFixationExternalClass::getDataSetService(FormatState& state) {
    return state.getService<DataSetServiceTaVoDataImpl>(DataSetServiceTaVoDataImpl::getDataSetServiceName());
}

FormatStateVariables* FormatFixationExternalClass::getVariables(FormatState& state, VariableScope scope) {
    return state.getVariables(scope);
}

}  // namespace tavo::print2
