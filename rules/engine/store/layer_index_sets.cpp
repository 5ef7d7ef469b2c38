/*
 * Stores each instance with all its shorter prefixes, and adds wildcard copies of a layer at its
 * first query. Values must be complete by then, as a layer is expanded once and later additions
 * would get no copies.
 */
#include "rules/engine/store/layer_index_sets.h"

#include <algorithm>
#include <vector>

namespace varnekrules_54_0 {

IndexVector LayerIndexSets::prefixOf(const RtInternalIdentifier& identifier, std::size_t length) {
    return sliceIndexVector(identifier.getUsbAndIndices(), 0, length);
}

void LayerIndexSets::add(int usbNr, std::span<const int> indices) {
    if (!last_.empty() && last_.front() == usbNr && std::ranges::equal(std::span(last_).subspan(1), indices)) {
        return;
    }
    // Where a prefix is known, so are all shorter ones.
    IndexVector prefix{usbNr};
    prefix.insert(prefix.end(), indices.begin(), indices.end());
    last_ = prefix;
    // For USB 1 and indices {2, 3} this adds {1, 2, 3}, {1, 2} and {1}, stopping at the first one
    // known.
    while (!prefix.empty() && prefixes_.insert(prefix).second) {
        prefix.pop_back();
    }
}

bool LayerIndexSets::containsPrefix(IndexVector prefix, int layer) const {
    if (layer < 0) {
        return contains(prefix);
    }
    const std::size_t position = static_cast<std::size_t>(layer) + 1;
    // At layer 0, {1, 2, 3} is sought with a wildcard for the 2, while {1, 2} keeps it.
    if (prefix.size() > position + 1) {
        prefix[position] = semanticIndex;
    }
    if (expandedLayers_.insert(position).second) {
        expandLayer(position);
    }
    return contains(prefix);
}

void LayerIndexSets::expandLayer(std::size_t position) const {
    // Collected apart, because inserting may rehash the set and invalidate the running iteration.
    std::vector<IndexVector> copies;
    for (const IndexVector& prefix : prefixes_) {
        if (prefix.size() > position) {
            copies.emplace_back(prefix)[position] = semanticIndex;
        }
    }
    prefixes_.insert(copies.begin(), copies.end());
}

}  // namespace varnekrules_54_0
