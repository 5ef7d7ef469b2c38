/*
 * Checks the conversion between UTF-8 text and the parser's UTF-16 units, and what each
 * TranscodeFailure mode yields for a character that the target encoding lacks.
 */
#include "util/xml/reading/transcoding.h"

#include <gmock/gmock.h>

namespace tavo::util::xml {
namespace {

TEST(Transcoding, GoesBothWays) {
    const auto utf8 = makeTranscoder("UTF-8");
    const XmlChBuffer text = toXmlCh("aä😀", *utf8);
    EXPECT_EQ(transcodeToString(text.get(), zeroTerminated, *utf8, TranscodeFailure::Throw), "aä😀");
    // The length counts UTF-16 units: "a" and "ä" take one each, so 2 ends in front of the emoji's
    // surrogate pair.
    EXPECT_EQ(transcodeToString(text.get(), 2, *utf8, TranscodeFailure::Throw), "aä");
    EXPECT_EQ(transcodeToString(nullptr, zeroTerminated, *utf8, TranscodeFailure::Throw), "");
    EXPECT_EQ(makeTranscoder("no-such-encoding"), nullptr);
}

TEST(Transcoding, FailsAsItIsTold) {
    const auto ascii = makeTranscoder("US-ASCII");
    const auto convert = [&](TranscodeFailure mode) { return transcodeToString(u"aäb", zeroTerminated, *ascii, mode); };
    EXPECT_EQ(convert(TranscodeFailure::Replace), "a?b");
    // One character that cannot be converted empties the whole result, the convertible "a" and "b"
    // included.
    EXPECT_EQ(convert(TranscodeFailure::Empty), "");
    EXPECT_THAT([&] { convert(TranscodeFailure::Throw); },
                testing::ThrowsMessage<std::runtime_error>(
                    testing::MatchesRegex("Fehler beim Transkodieren von Unicode: \".+\" Fehlercode: [0-9]+")));
}

}  // namespace
}  // namespace tavo::util::xml
