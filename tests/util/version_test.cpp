#include "util/version.h"

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(Version, ReadsRunsOfDigits) {
    const struct {
        const char* text;
        std::vector<std::int16_t> parts;
        bool complete;
    } cases[] = {
        {"", {0, 0, 0, 0}, false},
        {"1.2", {1, 2, 0, 0}, false},
        {"v1.2.3.4", {1, 2, 3, 4}, true},
        {"-1.2, 3x32767.5", {1, 2, 3, 32767, 5}, true},
        {"1.32768.2.3.4", {1, 0, 0, 0}, false},
    };
    for (const auto& c : cases) {
        Version version(9, 9, 9, 9);
        EXPECT_EQ(version.parse(c.text), c.complete) << c.text;
        EXPECT_EQ(version.getParts(), c.parts) << c.text;
    }
}

TEST(Version, ComparesAndWritesFourParts) {
    EXPECT_LT(Version("1.2.3.4"), Version("1.2.10.0"));
    EXPECT_EQ(Version("1.2.3.4.5"), Version("1.2.3.4.9"));
    EXPECT_EQ(Version("0.0.0.0.5").toString(), "");
    EXPECT_EQ(productVersion().toString(), "43, 2, 4, 0");
    EXPECT_EQ(fileVersion().toString(), "2025, 43, 2, 4");
}

}  // namespace
}  // namespace tavo::util
