#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tavo::digest {

/// The MD5 digest of RFC 1321. It mixes seeds here, and is not fit to protect anything.
///
/// Every call finalises. So only the first update() gives the MD5 of its bytes; later calls go on from there, with the
/// earlier padding as part of their input.
class MD5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// Takes in `length` bytes from `data + offset`, then finalises.
    const Digest& update(const void* data, std::size_t offset, std::size_t length);
    /// Finalises.
    const Digest& digest();

    /// Compares the stored digests as memcmp does.
    static int compare(const MD5& a, const MD5& b);

private:
    void absorb(std::span<const std::uint8_t> bytes);
    void transformBlock();

    std::uint64_t byteCount_ = 0;
    std::array<std::uint32_t, 4> state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<std::uint8_t, 64> block_{};
    Digest digest_{};
};

}  // namespace tavo::digest
