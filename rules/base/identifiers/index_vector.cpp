#include "rules/base/identifiers/index_vector.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "rules/base/identifiers/fnv_hash.h"

namespace varnekrules_54_0 {

IndexVector subVector(std::span<const int> source, std::size_t from, std::size_t to) {
    if (source.size() < from || to < from) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to (" +
                                    std::to_string(to) + ") and the size of input vector i_source (" +
                                    std::to_string(source.size()) + ") are incompatible.");
    }
    if (from == source.size()) {
        return {};
    }
    IndexVector result(to - from, 0);
    std::ranges::copy(source.subspan(from, std::min(to, source.size()) - from), result.begin());
    return result;
}

std::uint64_t hashIndexVector(std::span<const int> indices) {
    std::uint64_t seed = 0;
    for (const int index : indices) {
        seed = fnv::combine(seed, fnv::hash(index));
    }
    return seed;
}

}  // namespace varnekrules_54_0
