#include "util/text/conversions.h"

#include <cmath>
#include <limits>
#include <locale>

#include <gmock/gmock.h>

namespace tavo::util {
namespace {

using boost::bad_lexical_cast;

TEST(Conversions, WriteNumbersWithADecimalComma) {
    const std::pair<std::string, const char*> cases[] = {
        {toString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {toString(true), "true"},
        {toString(reinterpret_cast<const void*>(0x2f)), "0x2f"},
        {toString(100.0), "100"},
        {toString(-0.0), "-0"},
        {toString(1.0 / 3), "0,3333333333333"},
        {toString(0.0001), "0,0001"},
        {toString(0.00001), "1e-05"},
        {toString(0.1F), "0,1"},
        {toString(1234567.0F), "1,235e+06"},
        {toHex(std::uint8_t{0x2f}, true), "2F"},
        {toHex(std::uint64_t{0xa1}, false), "00000000000000a1"},
        {formatFixed(2.5, 2), "2,50"},
        {formatFixed(2.5, -1), "2,500000"},
        {formatPrintf(20, "%s=%03d", "a", 7), "a=007"},
        {formatPrintf(3, "%d", 123456), "123"},
    };
    for (const auto& [actual, expected] : cases) {
        EXPECT_EQ(actual, expected);
    }
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::lowest(), 400).size(), 1 + 309 + 1 + 400U);
}

TEST(Conversions, ReadOnlyWholeFloatingPointTexts) {
    EXPECT_EQ(fromString<double>("+1.5e2"), 150);
    EXPECT_EQ(fromString<double>("-"), 0);
    for (const char* text : {"", " 1", "1 ", ".5", "1,5", "1e", "1e999", "-inf"}) {
        EXPECT_THROW(fromString<double>(text), bad_lexical_cast) << text;
    }

    EXPECT_EQ(toDouble(" + 1,5 "), 1.5);
    EXPECT_EQ(toDouble("1.5"), 1.5);
    EXPECT_EQ(toFloat("-,5"), -0.5F);
    for (const char* text : {"", "abc", "1e", "1.234,5"}) {
        EXPECT_THROW(toDouble(text), bad_lexical_cast) << text;
        EXPECT_EQ(toDouble(text, 7), 7) << text;
    }
    EXPECT_EQ(toFloat("1e39", 7), 7);
}

TEST(Conversions, ReadOnlyPlainIntegersInRange) {
    EXPECT_EQ(lexicalCastOrDefault("-2147483648", 7), std::numeric_limits<int>::min());
    for (const char* text : {"2147483648", " 5", "5 ", "", "+", "+-5", "++5"}) {
        EXPECT_EQ(lexicalCastOrDefault(text, 7), 7) << text;
    }
    EXPECT_EQ(toUnsigned<std::uint32_t>("+4294967295"), 4294967295U);
    for (const char* text : {"4294967296", "-0", "  -1"}) {
        EXPECT_THROW(toUnsigned<std::uint32_t>(text), bad_lexical_cast) << text;
    }
}

TEST(Conversions, LenientReadersAnswerZeroOrTheNearestValue) {
    const std::string huge(50, '9');
    EXPECT_EQ(toDoubleOrZero(" -12,5"), -12.5);
    EXPECT_EQ(toDoubleOrZero("1.5"), 0);
    EXPECT_TRUE(std::signbit(toDoubleOrZero("-")));
    EXPECT_EQ(toFloatOrZero("-" + huge), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(toInt64OrZero("- 12,7"), -12);
    EXPECT_EQ(toInt64OrZero("5x"), 0);
    EXPECT_EQ(toInt64OrZero(huge), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(toIntUnchecked(" +012x"), 12);
    EXPECT_EQ(toIntUnchecked("-" + huge), std::numeric_limits<int>::min());
    EXPECT_EQ(toLongUnchecked("x"), 0);
}

TEST(Conversions, ReadFlagsInAnyCaseButUntrimmed) {
    EXPECT_TRUE(toBool("JA"));
    EXPECT_FALSE(toBool("Nein", true));
    EXPECT_THROW(toBool(" ja"), bad_lexical_cast);
    EXPECT_TRUE(toBool("x", true));
    EXPECT_TRUE(isTrueText("1"));
    EXPECT_FALSE(isTrueText(""));
}

TEST(Conversions, IgnoreTheGlobalLocale) {
    struct OddPunctuation : std::numpunct<char> {
        char do_decimal_point() const override { return '!'; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    const std::locale previous = std::locale::global({std::locale::classic(), new OddPunctuation});
    EXPECT_EQ(localeDecimalPoint(), "!");
    EXPECT_EQ(toString(1234.5), "1234,5");
    EXPECT_EQ(toDouble("1.500", 0), 1.5);
    EXPECT_EQ(toDoubleOrZero("1,500"), 1.5);
    std::locale::global(previous);
}

}  // namespace
}  // namespace tavo::util
