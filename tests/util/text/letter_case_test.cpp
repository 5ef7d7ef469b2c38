#include "util/text/letter_case.h"

#include <gmock/gmock.h>

namespace tavo::util::utf8str {
namespace {

TEST(LetterCase, FollowsTheTableAndCopiesTheRest) {
    EXPECT_EQ(toUpper("straße ÿα😀\xFF"), "STRAßE Ÿα😀\xFF");
    EXPECT_EQ(toLower("ÄÖÜẞΩ😀"), "äöüßΩ😀");
    EXPECT_EQ(toLower(toUpper("\u0268")), "\u0197");
    EXPECT_EQ(toUpper("\u01F0"), "J\u030C");
    EXPECT_EQ(toLower("J\u030C:\u030C"), "\u01F0:\u030C");
}

}  // namespace
}  // namespace tavo::util::utf8str
