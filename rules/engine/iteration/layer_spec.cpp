/*
 * Converts an iteration range between two shapes, one start and end per level or two parallel
 * vectors, and builds iteration specs from it. An identifier takes the whole path: its USB number
 * and indices become layers of one value each, layers that defer to the state are resolved against
 * it, and the result is split back into two vectors.
 */
#include "rules/engine/iteration/layer_spec.h"

#include <stdexcept>

namespace varnekrules_54_0 {

LayerSpecs startEndIndicesToLayerSpecs(std::span<const int> starts, std::span<const int> ends) {
    if (starts.size() != ends.size()) {
        throw std::invalid_argument(
            "Internal error: the method startEndIndicesToLayerSpecs() must not be called with indices with different "
            "sizes!");
    }
    LayerSpecs layers;
    for (std::size_t layer = 0; layer < starts.size(); ++layer) {
        layers.push_back({starts[layer], ends[layer]});
    }
    return layers;
}

std::pair<IndexVector, IndexVector> layerSpecsToStartEndIndices(std::span<const LayerSpec> layers) {
    std::pair<IndexVector, IndexVector> startsAndEnds;
    for (const LayerSpec& layer : layers) {
        startsAndEnds.first.push_back(layer.start);
        startsAndEnds.second.push_back(layer.end);
    }
    return startsAndEnds;
}

LayerSpecs resolveLayerSpecs(std::span<const LayerSpec> layers, std::span<const int> stateIndices) {
    LayerSpecs resolved(layers.begin(), layers.end());
    for (std::size_t layer = 0; layer < resolved.size(); ++layer) {
        // Only the start is tested and the layer's end is discarded: with 7 at this position of
        // the state, {enclosingIndex, 3} becomes {7, 7}.
        if (resolved[layer].start == enclosingIndex) {
            const int index = stateIndexAt(stateIndices, layer);
            resolved[layer] = {index, index};
        }
    }
    return resolved;
}

IterationSpec makeIterationSpec(std::span<const LayerSpec> layers, const IterationPredicate* predicate,
                                const IterationState& state) {
    auto [start, end] = layerSpecsToStartEndIndices(layers);
    IterationSpec spec(std::move(start), std::move(end), predicate, state);
    spec.setFixedKey(state.getKey());
    return spec;
}

IterationSpec iterationSpec(const RtInternalIdentifier& identifier, const IterationState& state) {
    const IndexVector indices = identifier.getUsbAndIndices();
    // The same vector serves as starts and ends, so the sizes cannot differ here.
    const LayerSpecs layers = startEndIndicesToLayerSpecs(indices, indices);
    return makeIterationSpec(resolveLayerSpecs(layers, state.getIndices()), nullptr, state);
}

}  // namespace varnekrules_54_0
