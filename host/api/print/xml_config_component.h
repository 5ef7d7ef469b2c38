#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/api/print/base_object.h"
#include "host/api/print/simply_typed_map.h"

namespace tavo::print2 {

/// A print object that takes parameters from the element of the template that names it.
class XMLConfigComponent : public BaseObject {
public:
    const SimplyTypedMap& getParameters() const { return parameters_; }
    std::optional<std::string> getParameter(std::string_view name) const { return parameters_.getStringVariable(name); }

    /// [host] Called before the object is first used.
    void setParameters(SimplyTypedMap parameters) { parameters_ = std::move(parameters); }

private:
    SimplyTypedMap parameters_;
};

}  // namespace tavo::print2
