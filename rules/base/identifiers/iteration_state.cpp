/*
 * Reads single positions of a state's index list with a range check, and turns a state plus a
 * field name into an engine identifier.
 */
#include "rules/base/identifiers/iteration_state.h"

#include <algorithm>
#include <stdexcept>

namespace varnekrules_54_0 {

int stateIndexAt(std::span<const int> stateIndices, std::size_t position) {
    if (position >= stateIndices.size()) {
        throw std::invalid_argument(
            "given iteration state is insufficient to resolve all iterations in given layer spec");
    }
    return stateIndices[position];
}

RtInternalIdentifier makeInternalIdentifier(std::string name, const IterationState& state, std::string suffix,
                                            SemanticIndexSpec semanticIndexSpec) {
    IndexVector indices = subVector(state.getIndices(), 1, state.getIndices().size());
    // The first key level found is translated: {1, keyLevelIndex, 3} with key "K" gives USB number
    // 1, indices {semanticIndex, 3} and "K" as the key spec. A spec passed in by the caller takes
    // precedence over the state's key.
    if (const auto keyLevel = std::ranges::find(indices, keyLevelIndex); keyLevel != indices.end()) {
        *keyLevel = semanticIndex;
        if (semanticIndexSpec.isNone()) {
            semanticIndexSpec = SemanticIndexSpec(state.getKey());
        }
    }
    return {std::move(name), std::move(indices), state.getIndex(0), std::move(suffix), std::move(semanticIndexSpec)};
}

}  // namespace varnekrules_54_0
