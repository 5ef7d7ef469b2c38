#pragma once

#include <stdexcept>
#include <string>

namespace varnekrules_54_0::test {

/// The message of the `Exception` that `action` throws, or "nothing thrown".
template <typename Exception = std::runtime_error, typename Action>
std::string thrownMessage(Action action) {
    try {
        action();
    } catch (const Exception& exception) {
        return exception.what();
    }
    return "nothing thrown";
}

}  // namespace varnekrules_54_0::test
