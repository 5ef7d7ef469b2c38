#pragma once

#include <string_view>

namespace tavo::test {

/// Whether this program's `malloc` can be made to fail; not where a sanitizer brings an allocator of its own.
bool canFailMalloc();

/// From now on counts the calls of `malloc` from the code of the loaded library whose file name holds `library`, and
/// makes the `chosen`-th fail with null; none fails when `chosen` is 0. Answers false when no such library is loaded.
bool failMallocOf(std::string_view library, long chosen);

/// The calls counted since `failMallocOf`.
long mallocsCounted();

}  // namespace tavo::test
