#include "util/tavo_exception.h"

#include <gmock/gmock.h>

namespace tavo::exception {
namespace {

TEST(TavoException, HasTheUnknownCodeAndTheEmptyMessageByDefault) {
    const TavoException plain("kaputt");
    EXPECT_EQ(plain.getCode(), 610001001U);
    EXPECT_STREQ(plain.what(), "kaputt");
    EXPECT_EQ(TavoException(TAVO_IO_FEHLER, nullptr).getMessage(), "");
}

}  // namespace
}  // namespace tavo::exception
