#include "util/xml/reading/name_table.h"

#include <array>
#include <bit>
#include <chrono>
#include <random>

namespace tavo::util::xml {
namespace {

using Key = std::array<std::uint64_t, 2>;

Key drawKey() {
    try {
        std::random_device device;
        const auto word = [&device] { return (std::uint64_t{device()} << 32U) | device(); };
        return {word(), word()};
    } catch (const std::exception&) {
        // Without a source of randomness, the clock and where the program was loaded still keep the key from the text.
        static constexpr char loadedAt = 0;
        const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        return {now, reinterpret_cast<std::uintptr_t>(&loadedAt)};
    }
}

const Key& processKey() {
    static const Key key = drawKey();
    return key;
}

/// SipHash-1-3: one round for each word of the name and three at the end. The words are read in the machine's order.
std::uint64_t sipHash(std::string_view bytes, std::uint64_t key0, std::uint64_t key1) {
    std::uint64_t v0 = 0x736F6D6570736575U ^ key0;
    std::uint64_t v1 = 0x646F72616E646F6DU ^ key1;
    std::uint64_t v2 = 0x6C7967656E657261U ^ key0;
    std::uint64_t v3 = 0x7465646279746573U ^ key1;
    const auto round = [&] {
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
    };
    const auto absorb = [&](std::uint64_t word) {
        v3 ^= word;
        round();
        v0 ^= word;
    };
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        absorb(word);
    }
    std::uint64_t last = std::uint64_t{bytes.size()} << 56U;
    for (std::size_t shift = 0; at < bytes.size(); ++at, shift += 8) {
        last |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << shift;
    }
    absorb(last);
    v2 ^= 0xFFU;
    round();
    round();
    round();
    return v0 ^ v1 ^ v2 ^ v3;
}

}  // namespace

NameHash::NameHash() : key0_(processKey()[0]), key1_(processKey()[1]) {}

std::uint64_t NameHash::operator()(std::string_view name) const {
    return sipHash(name, key0_, key1_);
}

}  // namespace tavo::util::xml
