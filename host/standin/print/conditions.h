#pragma once

#include "host/api/print/object_factory.h"

namespace tavo::standin {

/// The conditions that the engine itself offers a template: "Bedingung_istWahr", "Bedingung_istGesetzt" (the variable
/// "varname" is set) and "Bedingung_variablenWert" (it has the value "varstringwert").
const print2::ObjectFactory& builtInConditions();

}  // namespace tavo::standin
