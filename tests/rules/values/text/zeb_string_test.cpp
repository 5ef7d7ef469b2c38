#include "rules/values/text/zeb_string.h"

#include <gtest/gtest.h>

namespace varnekrules_54_0::test {
namespace {

TEST(ZEBString, ConcatenationIsUncertainOnlyWithoutAnyKnownPart) {
    EXPECT_TRUE(ZEBString::EMPTY.concat(ZEBString::EMPTY).concat("").isUncertain());
    EXPECT_FALSE(ZEBString::EMPTY.concat(ZEBString("")).isUncertain());
    EXPECT_FALSE(ZEBString::EMPTY.concat("a").isUncertain());

    const ZEBString joined = ZEBString("a").concat(ZEBString::INVALID).concat("b");
    EXPECT_TRUE(joined.isInvalid());
    EXPECT_EQ(joined, ZEBString("ab"));
    EXPECT_LT(joined, ZEBString("ä"));
}

}  // namespace
}  // namespace varnekrules_54_0::test
