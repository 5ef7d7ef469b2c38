#pragma once

#include <set>
#include <span>

#include <boost/unordered/unordered_flat_set.hpp>

#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/rt_internal_identifier.h"

namespace varnekrules_54_0 {

/// Every prefix of [USB number, indices...] under which something is stored, so that a large iteration can skip the
/// rest. Filled first and asked afterwards, by one thread.
class LayerIndexSets {
public:
    /// The first `length` elements of the identifier's USB number and indices.
    static IndexVector prefixOf(const RtInternalIdentifier& identifier, std::size_t length);

    void add(const RtInternalIdentifier& identifier) { add(identifier.getUsbNr(), identifier.getIndices()); }
    void add(int usbNr, std::span<const int> indices);

    bool contains(const IndexVector& prefix) const { return prefixes_.contains(prefix); }
    /// As `contains`, but any index will do at the index level `layer` (0 is the LfdNummer) unless the prefix ends
    /// there. A negative layer is none.
    bool containsPrefix(IndexVector prefix, int layer) const;

private:
    /// Adds a copy of each prefix with the wildcard at `position`.
    void expandLayer(std::size_t position) const;

    /// The USB number and indices added last, whose prefixes the next value of the same instance finds known.
    IndexVector last_;
    // The wildcard copies of a layer are made when it is first asked for.
    mutable boost::unordered_flat_set<IndexVector, IndexVectorHash> prefixes_;
    mutable std::set<std::size_t> expandedLayers_;
};

}  // namespace varnekrules_54_0
