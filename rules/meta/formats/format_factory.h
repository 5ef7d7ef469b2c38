#pragma once

#include <memory>

#include "rules/meta/formats/format_definition.h"
#include "rules/meta/formats/format_parameter.h"

namespace varnekrules_54_0 {

class MetaDatenartVZApp;

/// The format that the settings describe. Only a table enumeration uses the root, for its table cache.
std::unique_ptr<IFormatDefinition> createFormatDefinition(const FormatParameter& parameter,
                                                          const MetaDatenartVZApp& root);

}  // namespace varnekrules_54_0
