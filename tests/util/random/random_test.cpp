#include "util/random/random.h"

#include <limits>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

constexpr std::string_view alphabet = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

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
