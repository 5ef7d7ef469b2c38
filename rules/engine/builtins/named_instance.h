#pragma once

#include <optional>

#include "rules/engine/templates/identifier_template.h"

namespace varnekrules_54_0 {

/// The one instance that a template names in a state, as `IdentifierTemplate::resolve` gives it. The instance of a
/// template that hangs on no state is borrowed from the template rather than copied, since rules ask for those most.
/// Lives no longer than the template.
class NamedInstance {
public:
    /// Throws as `resolve` does.
    NamedInstance(const IterationState& state, const IdentifierTemplate& field) : fixed_(field.fixedInstance()) {
        if (fixed_ == nullptr) {
            resolved_.emplace(field.resolve(state));
        }
    }
    NamedInstance(const NamedInstance&) = delete;
    NamedInstance& operator=(const NamedInstance&) = delete;

    const RtInternalIdentifier& get() const { return fixed_ != nullptr ? *fixed_ : *resolved_; }

private:
    const RtInternalIdentifier* fixed_;
    std::optional<RtInternalIdentifier> resolved_;
};

}  // namespace varnekrules_54_0
