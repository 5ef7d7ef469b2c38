#include "util/random/md5.h"

#include <gmock/gmock.h>

#include "util/text/conversions.h"

namespace tavo::digest {
namespace {

std::string hex(const MD5::Digest& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += util::toHex(byte, false);
    }
    return text;
}

TEST(Md5, GivesTheDigestsOfRfc1321) {
    const std::pair<std::string, const char*> samples[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& [text, expected] : samples) {
        EXPECT_EQ(hex(MD5().update(("skip" + text).data(), 4, text.size())), expected);
    }
}

TEST(Md5, GoesOnBehindItsOwnPadding) {
    std::string padded = "abc\x80" + std::string(60, '\0') + "x";
    padded[56] = 3 * 8;
    MD5 once;
    once.update(padded.data(), 0, padded.size());

    MD5 twice;
    twice.update("abc", 0, 3);
    EXPECT_NE(MD5::compare(once, twice), 0);
    twice.update("x", 0, 1);
    EXPECT_EQ(MD5::compare(once, twice), 0);
}

}  // namespace
}  // namespace tavo::digest
