#include "util/text/wide_text.h"

#include <cstdlib>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(WideText, IsCopiedWithItsTerminator) {
    char16_t* const copy = duplicateWideText(u"Größe");
    EXPECT_TRUE(std::u16string_view(copy) == u"Größe");
    std::free(copy);
}

}  // namespace
}  // namespace tavo::util
