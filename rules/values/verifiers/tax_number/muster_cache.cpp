#include "rules/values/verifiers/tax_number/muster_cache.h"

namespace varnekrules_54_0 {

const CompiledPattern& MusterCache::get(std::string_view text) {
    if (const CompiledPattern* muster = find(text)) {
        return *muster;
    }
    const std::lock_guard lock(musterMutex_);
    // Another thread may have added it while this one waited.
    if (const CompiledPattern* muster = find(text)) {
        return *muster;
    }
    eintraege_.push_back({std::string(text), CompiledPattern(text), neuester_.load()});
    neuester_.store(&eintraege_.back());
    return eintraege_.back().muster;
}

const CompiledPattern* MusterCache::find(std::string_view text) const {
    for (const Eintrag* eintrag = neuester_.load(); eintrag != nullptr; eintrag = eintrag->vorgaenger) {
        if (eintrag->text == text) {
            return &eintrag->muster;
        }
    }
    return nullptr;
}

}  // namespace varnekrules_54_0
