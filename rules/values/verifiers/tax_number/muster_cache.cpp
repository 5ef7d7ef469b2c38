/*
 * Looks a pattern up and compiles it on first request under one lock, so no two threads compile
 * the same text twice.
 */
#include "rules/values/verifiers/tax_number/muster_cache.h"

#include <string>

namespace varnekrules_54_0 {

const CompiledPattern& MusterCache::get(std::string_view text) {
    const std::lock_guard lock(musterMutex_);
    auto entry = musterCache_.find(text);
    if (entry == musterCache_.end()) {
        entry = musterCache_.emplace(std::string(text), CompiledPattern(text)).first;
    }
    return entry->second;
}

}  // namespace varnekrules_54_0
