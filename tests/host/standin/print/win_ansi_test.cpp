/*
 * Checks the conversion from UTF-8 to the single-byte WinAnsi code.
 */
#include "host/standin/print/win_ansi.h"

#include <gtest/gtest.h>

namespace tavo::standin {
namespace {

TEST(WinAnsi, EncodesWhatItHasAndMarksTheRest) {
    // Tab and line ends become one space each. A broken sequence gives one "?" and spares what
    // follows: C3 before "z" yields "?z", and the unfinished E2 82 a single "?".
    const struct {
        const char* utf8;
        const char* winAnsi;
    } cases[] = {
        {"a~ §ßÿ", "a~ \xA7\xDF\xFF"}, {"€ŠŒŽšœžŸ", "\x80\x8A\x8C\x8E\x9A\x9C\x9E\x9F"},
        {"a\tb\r\n", "a b  "},         {"Ā中😀\x7F\xC2\x81", "?????"},
        {"\x80\xC3z", "??z"},          {"x\xE2\x82", "x?"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(toWinAnsi(c.utf8), c.winAnsi) << c.utf8;
    }
}

}  // namespace
}  // namespace tavo::standin
