/*
 * Cuts, searches, parses and hashes index lists. The two cutting functions differ past the end of
 * the source: subVector pads with zeros and rejects bad bounds, while sliceIndexVector shortens
 * the range instead.
 */
#include "rules/base/identifiers/index_vector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules/base/identifiers/fnv_hash.h"
#include "rules/base/text/strings.h"

namespace varnekrules_54_0 {

IndexVector subVector(std::span<const int> source, std::size_t from, std::size_t to) {
    // Also keeps the unsigned difference of to and from below from wrapping round to a huge size.
    if (source.size() < from || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    if (from == source.size()) {
        return {};
    }
    IndexVector result(to - from, 0);
    // From {5, 6, 7}, the range 1 to 5 gives {6, 7, 0, 0}: two elements are copied over four
    // zeros.
    std::ranges::copy(source.subspan(from, std::min(to, source.size()) - from), result.begin());
    return result;
}

IndexVector sliceIndexVector(std::span<const int> source, std::size_t from, std::size_t to) {
    // For {5, 6, 7} and the range 1 to 5, to becomes 3 and the result is {6, 7}.
    to = std::min(to, source.size());
    return from < to ? IndexVector(source.data() + from, source.data() + to) : IndexVector();
}

int indexOf(std::span<const int> indices, int value) {
    const auto found = std::ranges::find(indices, value);
    return found == indices.end() ? -1 : static_cast<int>(found - indices.begin());
}

IndexVector parseIntList(std::string_view text) {
    IndexVector numbers;
    for (const std::string& part : split(text, ',')) {
        numbers.push_back(parseInt(part));
    }
    return numbers;
}

std::uint64_t hashIndexVector(std::span<const int> indices) {
    std::uint64_t seed = 0;
    for (const int index : indices) {
        // The running seed enters each step, so the order of the indices counts; an empty list
        // hashes to 0.
        seed = fnv::combine(seed, fnv::hash(index));
    }
    return seed;
}

}  // namespace varnekrules_54_0
