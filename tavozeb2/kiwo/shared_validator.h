#pragma once

#include "rules/engine/tz_validator.h"
#include "tavozeb2/namespaces.h"

namespace tavo::kiwo {

/// The validator that all services of this library share. It lives until the library is unloaded.
const rules::ITZValidator& getValidator();

}  // namespace tavo::kiwo
