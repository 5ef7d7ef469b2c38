#include "host/api/print/format_state.h"

#include <utility>

namespace tavo::print2 {

FormatStateVariables* FormatState::getVariables(VariableScope scope) {
    return scope == VariableScope::Local && overlay_ ? overlay_.get() : getScopeVariables(scope);
}

FormatStateVariables* FormatState::getScopeVariables(VariableScope scope) {
    return scope == VariableScope::Global ? global_.get() : local_.get();
}

FormatStateVariables& FormatState::openScope(VariableScope scope) {
    std::unique_ptr<FormatStateVariables>& store = scope == VariableScope::Global ? global_ : local_;
    if (!store) {
        store = std::make_unique<FormatStateVariables>(global_.get());
    }
    return *store;
}

FormatStateVariables& FormatState::beginField() {
    overlay_ = std::make_unique<FormatStateVariables>(&openScope(VariableScope::Local));
    return *overlay_;
}

void FormatState::addService(std::string_view name, std::shared_ptr<BaseObject> service) {
    services_.insert_or_assign(std::string(name), std::move(service));
}

}  // namespace tavo::print2
