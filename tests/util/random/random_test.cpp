#include "util/random/random.h"

#include <limits>

#include <gmock/gmock.h>

#include "util/random/md5.h"
#include "util/text/conversions.h"

namespace tavo::util {
namespace {

constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

std::string hex(const digest::MD5::Digest& bytes) {
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text += toHex(byte, false);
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
        EXPECT_EQ(hex(digest::MD5().update(("skip" + text).data(), 4, text.size())), expected);
    }
}

TEST(Md5, GoesOnBehindItsOwnPadding) {
    std::string padded = "abc\x80" + std::string(60, '\0') + "x";
    padded[56] = 3 * 8;
    digest::MD5 once;
    once.update(padded.data(), 0, padded.size());

    digest::MD5 twice;
    twice.update("abc", 0, 3);
    EXPECT_NE(digest::MD5::compare(once, twice), 0);
    twice.update("x", 0, 1);
    EXPECT_EQ(digest::MD5::compare(once, twice), 0);
}

TEST(Random, IntegersFillTheirHalfOpenRange) {
    RandomEngine engine(1);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        seen.insert(randomInt(engine, -3, 3));
    }
    EXPECT_THAT(seen, testing::ElementsAre(-3, -2, -1, 0, 1, 2));
    EXPECT_THROW(randomInt(engine, 5, 5), std::range_error);

    // A default engine begins with 3499211612 and 581869302.
    engine.seed();
    EXPECT_EQ(randomInt(engine, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 1351727963);
    EXPECT_EQ(randomNonNegative(engine), 290934651);
}

TEST(Random, TextsUseTheWholeAlphabetAndDifferBetweenEngines) {
    RandomEngine engine = makeRandomEngine();
    const std::string text = randomString(engine, 5000);
    EXPECT_EQ(text.size(), 5000U);
    EXPECT_THAT(std::set(text.begin(), text.end()), testing::ElementsAreArray(alphabet));
    EXPECT_EQ(randomString(engine, 0), "");

    engine = makeRandomEngine();
    EXPECT_NE(randomString(engine, 5000), text);
}

TEST(Random, TextsAvoidWhatTheyAreToldOrFail) {
    RandomEngine engine(1);
    TextSet avoid{"YY", "YZ", "ZZ"};
    for (const char c : alphabet.substr(0, alphabet.size() - 2)) {
        avoid.emplace(1, c);
    }
    EXPECT_EQ(randomString(engine, 2, avoid), "ZY");
    EXPECT_THROW(randomString(engine, 3, avoid), std::range_error);
}

}  // namespace
}  // namespace tavo::util
