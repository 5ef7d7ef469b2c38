/*
 * Compares an instance with a pattern once names and index counts agree, using a copy of the
 * instance's indices.
 */
#include "rules/engine/store/pattern_match.h"

namespace varnekrules_54_0 {

bool matchesWithMaxIndices(const RtExternalIdentifier& pattern, const RtInternalIdentifier& instance,
                           const IMetaDataValidierung& meta) {
    if (pattern.getName() != instance.getName() || pattern.getIndices().size() != instance.getIndices().size()) {
        return false;
    }
    IndexVector indices = instance.getIndices();
    for (std::size_t level = 0; level < indices.size(); ++level) {
        // Where the maxima are 1 and 5, two wildcards become {1, `anyIndex`}; the remaining one is
        // left to `matches`.
        if (indices[level] == anyIndex && getMaxIndexZuEbene(pattern.getName(), static_cast<int>(level), meta) == 1) {
            indices[level] = 1;
        }
    }
    return pattern.matches({instance.getName(), std::move(indices), instance.getUsbNr()});
}

}  // namespace varnekrules_54_0
