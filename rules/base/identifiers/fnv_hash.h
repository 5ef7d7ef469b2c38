#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>

// The 64-bit FNV-1a hash, from which identifiers are hashed alike on every platform.
namespace varnekrules_54_0::fnv {

inline constexpr std::uint64_t offsetBasis = 0xcbf29ce484222325;
inline constexpr std::uint64_t prime = 0x100000001b3;

constexpr std::uint64_t hash(std::string_view text) {
    std::uint64_t result = offsetBasis;
    for (const unsigned char byte : text) {
        result = (result ^ byte) * prime;
    }
    return result;
}

/// Hashes the bytes of the number, least significant first.
constexpr std::uint64_t hash(std::integral auto number) {
    std::uint64_t result = offsetBasis;
    for (std::size_t i = 0; i < sizeof number; ++i) {
        result = (result ^ static_cast<std::uint8_t>(number >> 8 * i)) * prime;
    }
    return result;
}

/// Folds a further hash into `seed`.
constexpr std::uint64_t combine(std::uint64_t seed, std::uint64_t hash) {
    return seed ^ (hash + 0x9e3779b9 + (seed << 6) + (seed >> 2));
}

}  // namespace varnekrules_54_0::fnv
