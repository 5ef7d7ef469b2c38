#include "rules/values/number/rational_number.h"

#include <array>
#include <limits>

#include <gtest/gtest.h>

#include "tests/support/thrown_message.h"

namespace varnekrules_54_0::test {
namespace {

using Number = RationalNumber;

std::string digits(const Number& value, int places = 0) {
    return value.toString(places, RoundingMode::TowardZero, '.');
}

TEST(RationalNumber, ReadsDecimalTexts) {
    for (const char* zero : {"", "-", "0", "-0", "000", "0.", ",", "-0,000", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(Number(zero), 0) << zero;
    }
    EXPECT_EQ(Number("0012.340"), Number(617, 50));
    EXPECT_EQ(Number("5."), 5);
    EXPECT_EQ(Number(",5"), Number(1, 2));
    EXPECT_EQ(Number("-.05"), Number(1, -20));
    EXPECT_EQ(digits(Number("9999999999999999999")), "9999999999999999999");
    // At and beyond the length of a text that 64 bits hold whatever its digits.
    EXPECT_EQ(Number("999999999999999999"), Number(999'999'999'999'999'999, 1));
    EXPECT_EQ(Number("-99999999999999999,9"), Number(-999'999'999'999'999'999, 10));
    EXPECT_EQ(Number("1.0000000000000000"), 1);
    EXPECT_EQ(Number("-0.00000000000000025"), Number(-1, 4'000'000'000'000'000));
    EXPECT_EQ(Number("-0.0000000000000025"), Number(-1, 400'000'000'000'000));
    EXPECT_EQ(Number("000000000000000000000012.5"), Number(25, 2));
    EXPECT_EQ(digits(Number("-000,01000000000000000000000089"), 26), "-0.01000000000000000000000089");
}

TEST(RationalNumber, NamesTheFirstUnexpectedCharacter) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"12a", R"(RationalNumber("12a"): unexpected character 'a' (U+0061) at index 2.)"},
        {"+1", R"(RationalNumber("+1"): unexpected character '+' (U+002B) at index 0.)"},
        {" 1", R"(RationalNumber(" 1"): unexpected character ' ' (U+0020) at index 0.)"},
        {"1 ", R"(RationalNumber("1 "): unexpected character ' ' (U+0020) at index 1.)"},
        {"1e3", R"(RationalNumber("1e3"): unexpected character 'e' (U+0065) at index 1.)"},
        {"--1", R"(RationalNumber("--1"): unexpected character '-' (U+002D) at index 1.)"},
        {"1.2,3", R"(RationalNumber("1.2,3"): unexpected character ',' (U+002C) at index 3.)"},
        {"-0'\"", R"(RationalNumber("-0'\""): unexpected character '\'' (U+0027) at index 2.)"},
        {"1\xE4", R"(RationalNumber("1\u00E4"): unexpected character '\u00E4' (U+00E4) at index 1.)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(thrownMessage([&] { return Number(c.text); }), c.message);
    }
}

TEST(RationalNumber, StaysExactBeyond64Bits) {
    const Number max(std::numeric_limits<std::int64_t>::max(), 1);
    const Number min(std::numeric_limits<std::int64_t>::min(), 1);
    EXPECT_EQ(digits(max + 1), "9223372036854775808");
    EXPECT_EQ(-max - 1, min);
    EXPECT_EQ(min.abs(), max + 1);
    EXPECT_EQ(Number(std::numeric_limits<std::int64_t>::min(), -1), max + 1);
    EXPECT_EQ(digits(max * max), "85070591730234615847396907784232501249");
    EXPECT_EQ(max * max / (max * max * -3), Number(-1, 3));
    EXPECT_EQ(Number("0.1") + Number("0.2"), Number("0.3"));
    EXPECT_LT((max - 2) / (max - 1), (max - 1) / max);
    EXPECT_LT(min, 0);
    EXPECT_EQ(digits(Number(2).pow(100)), "1267650600228229401496703205376");
    EXPECT_EQ(Number(-2, 3).pow(-3), Number(-27, 8));
}

TEST(RationalNumber, CarriesNaNThroughEveryOperation) {
    const Number& nan = Number::NAN_VALUE;
    const Number big = Number(10).pow(30);
    for (const Number& result : {Number(1, 0), nan + 1, big - nan, nan * 0, nan / big, Number(1) / nan, big / 0,
                                 Number::ZERO.pow(-1), nan.pow(0), nan.abs(), nan.round(2, RoundingMode::Floor)}) {
        EXPECT_TRUE(result.isNaN());
    }
    EXPECT_LT(nan, -big);
    EXPECT_FALSE(nan > std::numeric_limits<int>::min());
    EXPECT_EQ(digits(nan), "NaN");
    EXPECT_EQ(thrownMessage<DivisionByZero>([&] { nan.getInt(); }), "RationalNumber::getInt() called on NaN.");
}

TEST(RationalNumber, CutsAndSaturatesItsIntegerValue) {
    EXPECT_EQ(Number(-7, 2).getInt(), -3);
    EXPECT_EQ(Number("1000000000000").getInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(Number("-100000000000000000000000").getInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(Number("3.99999999999999999999999").getInt(), 3);
}

TEST(RationalNumber, RoundsByEachMode) {
    const struct {
        const char* value;
        int places;
        std::array<const char*, 5> byMode;
    } cases[] = {
        {"2.5", 0, {"3", "3", "2", "3", "2"}},
        {"-2.5", 0, {"-3", "-3", "-2", "-2", "-3"}},
        {"2.4", 0, {"2", "3", "2", "3", "2"}},
        {"-5", 2, {"-5,00", "-5,00", "-5,00", "-5,00", "-5,00"}},
        {"0.045", 2, {"0,05", "0,05", "0,04", "0,05", "0,04"}},
        {"-0.01", 1, {"0,0", "-0,1", "0,0", "0,0", "-0,1"}},
    };
    for (const auto& c : cases) {
        for (int mode = 0; mode < 5; ++mode) {
            EXPECT_EQ(Number(c.value).toString(c.places, RoundingMode{mode}, ','), c.byMode.at(mode)) << c.value;
            EXPECT_EQ(Number(c.value).round(c.places, RoundingMode{mode}), Number(c.byMode.at(mode))) << c.value;
        }
    }
    EXPECT_EQ(thrownMessage([] { Number(1).round(0, RoundingMode{5}); }),
              "Fehlerhafter Aufruf: Ungueltige Angabe fuer rounding.");
}

}  // namespace
}  // namespace varnekrules_54_0::test
