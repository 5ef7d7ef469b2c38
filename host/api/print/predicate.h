#pragma once

#include "host/api/print/format_state.h"
#include "host/api/print/xml_config_component.h"

namespace tavo::print2::formatting::finder {

/// The base of the conditions by which a template chooses between layouts. Its parameters are the attributes of the
/// element "bedingung".
class FormatConditionalAssignmentPredicate : public XMLConfigComponent {
public:
    virtual bool evaluate(FormatState& state) const = 0;
};

}  // namespace tavo::print2::formatting::finder
