/*
 * Computes MD5 over input that arrives in pieces. Bytes collect in a 64-byte block, and each full
 * block is folded into four 32-bit chaining values. Finalising sends the padding and the bit count
 * through the same route as the data, then stores the chaining values as the digest, so it
 * advances the state like ordinary input.
 */
#include "util/random/md5.h"

#include <bit>
#include <cstring>

#include <boost/endian/conversion.hpp>

namespace tavo::digest {
namespace {

constexpr std::size_t lengthOffset = 56;

// The integer part of 2^32 * |sin(i + 1)|.
constexpr std::uint32_t sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// What one of the 64 steps takes from three of the chaining values, and which word of the block it adds.
struct StepInput {
    std::uint32_t mixed;
    std::size_t word;
};

// Each factor of `step` is odd, so the sixteen steps of a round use every word of the block once.
// Step 17, for instance, takes word (5 * 17 + 1) % 16 = 6.
StepInput inputOf(std::size_t step, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    switch (step / 16) {
        case 0: return {(b & c) | (~b & d), step};
        case 1: return {(b & d) | (c & ~d), (5 * step + 1) % 16};
        case 2: return {b ^ c ^ d, (3 * step + 5) % 16};
        default: return {c ^ (b | ~d), 7 * step % 16};
    }
}

}  // namespace

// The result refers to this object's own array, which the next update() or digest() overwrites.
const MD5::Digest& MD5::update(const void* data, std::size_t offset, std::size_t length) {
    absorb({static_cast<const std::uint8_t*>(data) + offset, length});
    return digest();
}

const MD5::Digest& MD5::digest() {
    constexpr std::array<std::uint8_t, 64> padding{0x80};
    std::array<std::uint8_t, 8> bitCount{};
    // The count has to be taken before the padding goes in, because absorb() raises byteCount_.
    boost::endian::store_little_u64(bitCount.data(), byteCount_ * 8);

    // Brings the length to 56 modulo 64 after the 0x80 byte: 3 bytes need 52 zeros, and 60 bytes
    // need 59, running into a second block. The subtraction may wrap, which does no harm since 64
    // divides 2^64.
    const std::size_t zeros = (lengthOffset - 1 - byteCount_) % block_.size();
    absorb(std::span(padding).first(1 + zeros));
    // These eight bytes fill the block, so the last transformBlock() runs here, before state_ is
    // read.
    absorb(bitCount);
    for (std::size_t i = 0; i < state_.size(); ++i) {
        boost::endian::store_little_u32(&digest_[4 * i], state_[i]);
    }
    return digest_;
}

int MD5::compare(const MD5& a, const MD5& b) {
    return std::memcmp(a.digest_.data(), b.digest_.data(), a.digest_.size());
}

void MD5::absorb(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        // byteCount_ is also the write position; an incomplete block waits here for the next call.
        block_[byteCount_ % block_.size()] = byte;
        if (++byteCount_ % block_.size() == 0) {
            transformBlock();
        }
    }
}

void MD5::transformBlock() {
    auto values = state_;
    for (std::size_t step = 0; step < std::size(sines); ++step) {
        const auto [a, b, c, d] = values;
        const StepInput input = inputOf(step, b, c, d);
        const std::uint32_t word = boost::endian::load_little_u32(&block_[4 * input.word]);
        // The bindings above are copies, so the old values can still be read while the four places
        // move on by one.
        values = {d, b + std::rotl(a + input.mixed + sines[step] + word, rotations[step / 16][step % 4]), b, c};
    }
    for (std::size_t i = 0; i < state_.size(); ++i) {
        state_[i] += values[i];
    }
}

}  // namespace tavo::digest
