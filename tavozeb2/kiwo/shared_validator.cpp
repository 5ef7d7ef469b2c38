/*
 * Creates the one validator on the first call, which C++ makes thread-safe.
 */
#include "tavozeb2/kiwo/shared_validator.h"

#include "kiwo2017/tz_validator.h"

namespace tavo::kiwo {

const rules::ITZValidator& getValidator() {
    static const tavo_kiwo_2017::TZValidator_tavo_kiwo_2017 validator;
    return validator;
}

}  // namespace tavo::kiwo
