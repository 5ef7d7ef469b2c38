#pragma once

#include "rules/meta/xml/schema_abbildung.h"

namespace tavo_kiwo_2017 {

/// The element table of the return's standard XML: the form, its two attributes, and each container followed by what
/// it holds. Built on first use, and valid until the library is unloaded.
varnekrules_54_0::SchemaAbbildung schemaAbbildung();

}  // namespace tavo_kiwo_2017
