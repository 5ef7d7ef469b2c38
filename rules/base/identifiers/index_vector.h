#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_set>

#include <boost/container/small_vector.hpp>

namespace varnekrules_54_0 {

/// One index per repetition level of a field, outermost first: the LfdNummer, the Kontextnummer levels, the Zeile.
/// Real indices count from 1. The engine makes these by the hundred, so usual depths stay off the heap.
using IndexVector = boost::container::small_vector<int, 8>;

/// In a pattern, stands for any index or USB number.
inline constexpr int anyIndex = 0;
/// In a template, stands for the index that the current iteration state has at that level.
inline constexpr int enclosingIndex = -1;
/// The USB number of an instance that belongs to no sub-area.
inline constexpr int noUsb = -2;
/// The level is addressed by a key that is not yet resolved to a number.
inline constexpr int semanticIndex = -4;
/// No instance has the key by which the level was addressed.
inline constexpr int notAvailableIndex = -5;
/// The level is iterated over its key values.
inline constexpr int keyLevelIndex = -6;

/// The elements [from, to), with zeros for those past the end; empty when `from` is the size of the source.
/// Throws `std::invalid_argument` when `from` lies beyond `to` or beyond the size.
IndexVector subVector(std::span<const int> source, std::size_t from, std::size_t to);

/// Those of the elements [from, to) that exist.
IndexVector sliceIndexVector(std::span<const int> source, std::size_t from, std::size_t to);

/// The position of the first element that equals `value`; -1 when there is none.
int indexOf(std::span<const int> indices, int value);

/// Reads numbers separated by commas. Throws as `parseInt` does, also for the empty text.
IndexVector parseIntList(std::string_view text);

/// The same number on every platform.
std::uint64_t hashIndexVector(std::span<const int> indices);

/// For hash tables: several times cheaper than `hashIndexVector`, and good enough for small numbers.
struct IndexVectorHash {
    std::size_t operator()(const IndexVector& indices, std::size_t seed = 0) const {
        for (const int index : indices) {
            seed = seed * 1'000'003 + static_cast<std::size_t>(index);
        }
        return seed;
    }
};
using IndexVectorSet = std::unordered_set<IndexVector, IndexVectorHash>;

}  // namespace varnekrules_54_0
