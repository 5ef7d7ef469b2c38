#include "util/text/codecs/scrambler.h"

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(Scrambler, IsUndoneForEveryByteAndLength) {
    std::string text;
    for (int i = 0; i < 300; ++i) {
        const std::string scrambled = scrambleText(text);
        ASSERT_EQ(scrambled.size(), 2 * text.size());
        ASSERT_EQ(unscrambleText(scrambled), text);
        text += static_cast<char>(i * 7);
    }
    EXPECT_EQ(unscrambleText("abc"), "");
}

}  // namespace
}  // namespace tavo::util
