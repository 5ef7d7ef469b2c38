#include "util/text/codecs/percent_encoding.h"

#include <stdexcept>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(PercentEncoding, EscapesReservedBytesAndReadsThemLeniently) {
    EXPECT_EQ(percentEncode("a b/ä\n<~"), "a%20b%2F%C3%A4%0A<~");
    EXPECT_EQ(percentDecode("%c3%A4%41%4"), "äA\x04");
    for (const char* text : {"%zz", "a%"}) {
        EXPECT_THAT([text] { percentDecode(text); },
                    testing::ThrowsMessage<std::invalid_argument>(testing::StrEq("invalid stoi argument")));
    }
}

}  // namespace
}  // namespace tavo::util
