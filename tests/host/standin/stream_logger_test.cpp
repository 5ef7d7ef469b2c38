/*
 * Checks that StreamLogger drops lines below its level and hands each remaining line to the stream
 * in a single write, by recording every write as a string of its own.
 */
#include "host/standin/stream_logger.h"

#include <ios>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavo::standin::test {
namespace {

/// A stream without a buffer, as standard error is, which keeps each piece that reaches it apart.
class Pieces : public std::streambuf {
public:
    std::vector<std::string> pieces;

protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        pieces.emplace_back(text, static_cast<std::size_t>(size));
        return size;
    }
    int_type overflow(int_type character) override {
        // An eof argument carries no character, so nothing is kept; not_eof still reports success.
        if (!traits_type::eq_int_type(character, traits_type::eof())) {
            pieces.emplace_back(1, traits_type::to_char_type(character));
        }
        return traits_type::not_eof(character);
    }
};

TEST(StreamLogger, WritesEachLineInOnePieceBehindItsLevel) {
    Pieces pieces;
    std::ostream out(&pieces);
    StreamLogger logger(out, iface::LogLevel::Info);
    logger.log(iface::LogLevel::Debug, "not written");
    logger.log(iface::LogLevel::Info, "Beginne Pruefung");
    // The line end, the \x7F and the tab each become one blank, hence the two blanks before
    // "zwei".
    logger.log(iface::LogLevel::Error, "Zeile\neins\x7F\tzwei");
    logger.log(iface::LogLevel::Warning, "");
    EXPECT_EQ(pieces.pieces,
              (std::vector<std::string>{"[info] Beginne Pruefung\n", "[error] Zeile eins  zwei\n", "[warning] \n"}));
}

}  // namespace
}  // namespace tavo::standin::test
