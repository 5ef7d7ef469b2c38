#pragma once

#include <compare>
#include <span>
#include <utility>

#include <boost/container/small_vector.hpp>

#include "rules/base/identifiers/index_vector.h"
#include "rules/base/identifiers/iteration_state.h"
#include "rules/engine/iteration/iteration_spec.h"

namespace varnekrules_54_0 {

/// The closed range of one level. A start of `enclosingIndex` stands for the value of the current iteration state.
struct LayerSpec {
    int start = 0;
    int end = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): misreads the comparison with 0
    auto operator<=>(const LayerSpec&) const = default;
};

/// The range of the USB number, then one per index level: layer i belongs to element i of an iteration state.
using LayerSpecs = boost::container::small_vector<LayerSpec, 8>;

/// Throws `std::invalid_argument` when the lengths differ.
LayerSpecs startEndIndicesToLayerSpecs(std::span<const int> starts, std::span<const int> ends);
std::pair<IndexVector, IndexVector> layerSpecsToStartEndIndices(std::span<const LayerSpec> layers);

/// The layers with the state's values in place of `enclosingIndex`. Throws as `stateIndexAt` does.
LayerSpecs resolveLayerSpecs(std::span<const LayerSpec> layers, std::span<const int> stateIndices);

/// The iteration over resolved layers within `state`, whose key is the only value of a key level.
IterationSpec makeIterationSpec(std::span<const LayerSpec> layers, const IterationPredicate* predicate,
                                const IterationState& state);
/// The iteration over the one instance that an identifier names in `state`.
IterationSpec iterationSpec(const RtInternalIdentifier& identifier, const IterationState& state);

}  // namespace varnekrules_54_0
