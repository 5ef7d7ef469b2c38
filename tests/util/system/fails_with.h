#pragma once

#include <string>

#include <gmock/gmock.h>

#include "util/tavo_exception.h"

namespace tavo::util {

/// Matches an action that throws a TavoException with this code and message.
inline auto failsWith(ResultCode code, const std::string& message) {
    using exception::TavoException;
    using testing::Property;
    return testing::Throws<TavoException>(
        testing::AllOf(Property(&TavoException::getCode, code), Property(&TavoException::getMessage, message)));
}

}  // namespace tavo::util
