#include "util/result_codes.h"

#include <sstream>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

TEST(ResultCodes, AreWrittenByName) {
    std::ostringstream out;
    out << TAVO_OK << ' ' << ResultCode{610001003} << ' ' << ResultCode{610501015};
    EXPECT_EQ(out.str(), "TAVO_OK TAVO_GLOBAL_HINWEISE TAVO_PRINT_PDFCALLBACK");

    for (const std::uint32_t code : {1U, 610001000U, 610001004U, 610401001U, 610501016U, ~0U}) {
        EXPECT_EQ(resultCodeName(code), "UNKNOWN_ERROR_CODE") << code;
    }
}

TEST(ResultCodes, AreNamedAfterTheirGroup) {
    const struct {
        std::uint32_t base;
        const char* prefix;
        int count;
    } groups[] = {
        {610001000, "TAVO_GLOBAL_", 78}, {610101000, "TAVO_TRANSFER_", 35}, {610201000, "TAVO_CRYPT_", 68},
        {610301000, "TAVO_IO_", 39},     {610501000, "TAVO_PRINT_", 10},
    };
    for (const auto& group : groups) {
        int count = 0;
        for (std::uint32_t number = 0; number < 1000; ++number) {
            count += resultCodeName(group.base + number).starts_with(group.prefix) ? 1 : 0;
        }
        EXPECT_EQ(count, group.count) << group.prefix;
    }
}

}  // namespace
}  // namespace tavo::util
