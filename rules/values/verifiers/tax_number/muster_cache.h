#pragma once

#include <mutex>
#include <string_view>

#include "rules/base/text/pattern.h"
#include "rules/base/text/string_map.h"

namespace varnekrules_54_0 {

/// The few patterns that the caller's tax-number definitions bring, each compiled once. Thread-safe.
class MusterCache {
public:
    /// The reference is valid as long as the cache. Throws as `CompiledPattern` does, and then stores nothing.
    const CompiledPattern& get(std::string_view text);

private:
    std::mutex musterMutex_;
    /// Entries are never changed or removed, and the map keeps its elements in place when it grows: so a reference may
    /// be used without the lock.
    StringMap<CompiledPattern> musterCache_;
};

}  // namespace varnekrules_54_0
