#pragma once

#include <cstddef>

#include "util/result_codes.h"

namespace tavo::zeb2 {

/// Whether a chain goes on: it does after success, check errors and hints. Any other code is a hard failure.
constexpr bool canContinueAfter(ResultCode code) {
    return code == TAVO_OK || code == TAVO_GLOBAL_PRUEF_FEHLER || code == TAVO_GLOBAL_HINWEISE;
}

/// The graver of two codes: a hard failure over check errors over hints over success. Of two hard failures, the first.
constexpr ResultCode combineStepResults(ResultCode accumulated, ResultCode next) {
    const auto gravity = [](ResultCode code) {
        switch (code) {
            case TAVO_OK: return 0;
            case TAVO_GLOBAL_HINWEISE: return 1;
            case TAVO_GLOBAL_PRUEF_FEHLER: return 2;
            default: return 3;
        }
    };
    return gravity(next) > gravity(accumulated) ? next : accumulated;
}

/// Calls `runLink` with 0 to `count` - 1 until it answers a hard failure, and combines what it answered.
ResultCode runChain(std::size_t count, auto&& runLink) {
    ResultCode result = TAVO_OK;
    for (std::size_t i = 0; i < count && canContinueAfter(result); ++i) {
        result = combineStepResults(result, runLink(i));
    }
    return result;
}

}  // namespace tavo::zeb2
