#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "host/api/print/base_object.h"
#include "host/api/print/format_state_variables.h"

namespace tavo::print2 {

enum class VariableScope {
    Global = 1,
    Local = 2,
};

/// The variable stores and services of the print of one block. It stays the engine's, and owns all that it hands out.
///
/// The stores nest: global, local, and within that an overlay for the current field, which is dropped with the field so
/// that no row inherits a value from the row before it.
class FormatState {
public:
    /// The store in which to read and write now: for the local scope the overlay, while there is one. Null when the
    /// scope is not open.
    FormatStateVariables* getVariables(VariableScope scope);

    /// The store that lasts as long as the scope, never the overlay. Null when the scope is not open.
    FormatStateVariables* getScopeVariables(VariableScope scope);

    /// Null when there is no service of that name and type.
    template <typename Service>
    Service* getService(std::string_view name) {
        const auto found = services_.find(name);
        return found == services_.end() ? nullptr : dynamic_cast<Service*>(found->second.get());
    }

    /// [host] Opens a scope unless it is open, and answers its store. The global scope is opened first.
    FormatStateVariables& openScope(VariableScope scope);

    /// [host] Lays an empty overlay on the local store, in place of any earlier one.
    FormatStateVariables& beginField();
    void endField() { overlay_.reset(); }

    /// [host]
    void addService(std::string_view name, std::shared_ptr<BaseObject> service);

private:
    std::unique_ptr<FormatStateVariables> global_;
    std::unique_ptr<FormatStateVariables> local_;
    std::unique_ptr<FormatStateVariables> overlay_;
    std::map<std::string, std::shared_ptr<BaseObject>, std::less<>> services_;
};

}  // namespace tavo::print2
