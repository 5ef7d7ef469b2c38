#pragma once

#include <exception>
#include <utility>

#include "rules/base/exceptions.h"
#include "tavozeb2/namespaces.h"

namespace tavo::zeb2 {

/// Makes `call`, a call of the host's object on behalf of the rule runtime, and wraps whatever it throws in
/// `rules::CallerFailure`, so that the runtime takes it neither for a rule's evaluation error nor for a fault of the
/// payload.
template <typename Call>
decltype(auto) callHostForRuntime(Call&& call) try {
    return std::forward<Call>(call)();
} catch (...) {
    throw rules::CallerFailure(std::current_exception());
}

/// Runs `run`, which hands the host's objects to the rule runtime through the adapters, and throws again what the host
/// threw inside it, as the host threw it.
template <typename Run>
decltype(auto) passingHostFailures(Run&& run) try {
    return std::forward<Run>(run)();
} catch (const rules::CallerFailure& failure) {
    failure.rethrowOriginal();
}

}  // namespace tavo::zeb2
