#pragma once

#include <cstddef>

namespace tavo::standin::test {

/// What the allocations of this thread came to since `failAllocation`.
struct Allocations {
    std::size_t count = 0;
    /// The chosen allocation came, and failed.
    bool failed = false;
    /// It failed as a `std::nothrow` allocation fails: with null, for a caller that is ready for it.
    bool failedWithNull = false;
};

/// From now on counts the allocations of this thread, and makes the `chosen`-th of them fail with `std::bad_alloc`;
/// none fails when `chosen` is 0. The program's `operator new` is replaced for this, the aligned forms with it.
void failAllocation(std::size_t chosen);

/// Ends what `failAllocation` began.
Allocations stopFailing();

}  // namespace tavo::standin::test
