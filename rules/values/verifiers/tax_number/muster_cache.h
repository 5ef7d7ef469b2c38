#pragma once

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

#include "rules/base/text/pattern.h"

namespace varnekrules_54_0 {

/// The few patterns that the caller's tax-number definitions bring, each compiled once. Thread-safe; unlike
/// `getCachedPattern` it finds a known pattern without a lock, since every tax number asks for some.
class MusterCache {
public:
    /// The reference is valid as long as the cache. Throws as `CompiledPattern` does, and then stores nothing.
    const CompiledPattern& get(std::string_view text);

private:
    /// A link of a chain that only grows at its head; never changed once it is published.
    struct Eintrag {
        std::string text;
        CompiledPattern muster;
        const Eintrag* vorgaenger;
    };

    const CompiledPattern* find(std::string_view text) const;

    std::atomic<const Eintrag*> neuester_ = nullptr;
    std::mutex musterMutex_;
    std::deque<Eintrag> eintraege_;
};

}  // namespace varnekrules_54_0
