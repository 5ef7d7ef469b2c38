#include "util/text/codecs/punycode.h"

#include <gmock/gmock.h>

namespace tavo::util::utf8str {
namespace {

TEST(Punycode, ConvertsTheSamplesOfRfc3492) {
    const std::pair<const char*, const char*> samples[] = {
        {"他们为什么不说中文", "ihqwcrb4cv8a8dqg056pqjye"},
        {"Pročprostěnemluvíčesky", "Proprostnemluvesky-uyb24dma41a"},
        {"почемужеонинеговорятпорусски", "b1abfaaepdrnnbgefbadotcwatmq2g4l"},
        {"3年B組金八先生", "3B-ww4c5e180e575a65lsy2b"},
        {"安室奈美恵-with-SUPER-MONKEYS", "-with-SUPER-MONKEYS-pc58ag80a8qai00g7n9n"},
        {"-> $1.00 <-", "-> $1.00 <--"},
    };
    for (const auto& [text, encoded] : samples) {
        EXPECT_EQ(punycodeEncode(text), encoded);
        EXPECT_EQ(punycodeDecode(encoded), text);
    }
    EXPECT_EQ(punycodeDecode("mnchen-3YA"), "münchen");
}

TEST(Punycode, SaysWhyItFails) {
    const auto failsWith = [](const std::string& message) {
        return testing::ThrowsMessage<PunycodeException>(testing::StrEq("Punycode " + message));
    };
    const std::pair<const char*, const char*> cases[] = {
        {"ä-x", "decoding: Non-basic code points in source string"},
        {"ab-c!", "decoding: Invalid source string"},
        {"9", "decoding: Invalid source string"},
        {"99999999999", "decoding: Overflow"},
        {"e28h", "decoding: Overflow"},  // U+1F600
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { punycodeDecode(c.first); }, failsWith(c.second));
    }
    const std::string overlong = std::string(70'000, 'a').append("\uFFFD");
    EXPECT_THAT([&] { punycodeEncode(overlong); }, failsWith("encoding: Overflow"));
}

TEST(Punycode, ConvertsOnlyTheLabelsBehindTheLastAt) {
    EXPECT_EQ(domainToAscii("ä@ö@München..Example"), "ä@ö@xn--mnchen-3ya..Example");
    EXPECT_EQ(domainToUnicode("xn--a-@xn--bcher-kva.XN--bcher-kva.xn--"), "xn--a-@bücher.XN--bcher-kva.");
    EXPECT_EQ(domainToUnicode("a@"), "a@");
    EXPECT_EQ(domainToAscii("\xC3.de"), std::nullopt);
    EXPECT_EQ(domainToUnicode("a.xn--9"), std::nullopt);
    EXPECT_EQ(domainToUnicode("\xC3@xn--bcher-kva"), std::nullopt);
}

}  // namespace
}  // namespace tavo::util::utf8str
