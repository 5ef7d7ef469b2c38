#include "util/text/char_table.h"

#include <gmock/gmock.h>

namespace tavo::util::utf8str {
namespace {

using testing::FieldsAre;

TEST(CharTable, FindsEachOfItsCharactersAndNoOther) {
    int held = 0;
    int withOtherCase = 0;
    int permitted = 0;
    for (char16_t c = 0; c < invalidCodePoint; ++c) {
        const CharInfo& info = charInfo(c);
        ASSERT_TRUE(info.codePoint == c || info.codePoint == invalidCodePoint);
        held += info.codePoint == c ? 1 : 0;
        withOtherCase += info.otherCase != 0 ? 1 : 0;
        permitted += info.permitted ? 1 : 0;
    }
    EXPECT_EQ(held, 781);
    EXPECT_EQ(withOtherCase, 464);
    EXPECT_EQ(permitted, 186);
    EXPECT_EQ(&charInfo(0x4E00), &charTable()[920]);
}

TEST(CharTable, DescribesACharacter) {
    using enum CharClass;
    EXPECT_THAT(charInfo(u'Š'), FieldsAre(u'Š', Letter, UpperCaseLetter, 0xA6, true, u'š', "S\u030C"));
    EXPECT_THAT(charInfo(u'€'), FieldsAre(u'€', Symbol, CurrencySymbol, 0xA4, true, 0, ""));
    EXPECT_THAT(charInfo(0xA0), FieldsAre(0xA0, Separator, SpaceSeparator, 0, false, 0, ""));
}

}  // namespace
}  // namespace tavo::util::utf8str
