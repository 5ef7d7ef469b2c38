#include "rules/values/number/zeb_rational_number.h"

#include <gtest/gtest.h>

#include "tests/rules/values/test_values.h"

namespace varnekrules_54_0::test {
namespace {

using Number = ZEBRationalNumber;

struct Case {
    const char* a;
    const char* b;
    const char* result;
};

template <typename Operation>
void expectResults(Operation operation, std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(show(operation(number(c.a), number(c.b))), c.result) << c.a << " with " << c.b;
    }
}

TEST(ZEBRationalNumber, PassesMarksThroughSumsAndDifferences) {
    EXPECT_EQ(show(Number::EMPTY + Number::EMPTY), "0 LSE");
    EXPECT_EQ(show(Number::INVALID + Number("1,5")), "1.5 I");
    expectResults(std::plus(), {{"0 LE", "5", "5 L"}, {"1", "2 S", "3 S"}, {"NaN", "1 IL", "NaN"}});
    expectResults(std::minus(), {{"5", "0 LE", "5 S"}, {"5", "1 S", "4 L"}, {"5 L", "1 I", "4 IL"}});
}

TEST(ZEBRationalNumber, PassesMarksThroughProductsAndQuotients) {
    expectResults(std::multiplies(), {{"3", "0 LE", "0 L"},
                                      {"-3", "0 L", "0 S"},
                                      {"2 S", "-3", "-6 L"},
                                      {"0", "4 LS", "0"},
                                      {"0 S", "0 S", "0 L"},
                                      {"0 LE", "0 SE", "0 SE"}});
    expectResults(std::divides(), {{"1", "2 L", "0.5 S"},
                                   {"1", "2 S", "0.5 LS"},
                                   {"1", "-2 S", "-0.5 L"},
                                   {"1", "-2 L", "-0.5 LS"},
                                   {"1 L", "-4 I", "-0.25 IS"},
                                   {"2 I", "0 L", "NaN"}});
}

TEST(ZEBRationalNumber, KeepsOnlyTheMarksThatCanMoveAnExtreme) {
    expectResults(
        Number::max,
        {{"1 LS", "2", "2 L"}, {"3 S", "2", "3 S"}, {"2", "2 S", "2"}, {"2 S", "2 S", "2 S"}, {"NaN", "1", "NaN"}});
    expectResults(
        Number::min,
        {{"1", "2 LS", "1 S"}, {"3", "2 L", "2 L"}, {"2", "2 L", "2"}, {"0 LE", "0 LE", "0 LE"}, {"NaN", "1", "NaN"}});
}

TEST(ZEBRationalNumber, PassesMarksThroughAbsAndRound) {
    EXPECT_EQ(show(number("-2 L").abs()), "2 LS");
    EXPECT_EQ(show(number("-2 S").abs()), "2 L");
    EXPECT_EQ(show(Number::EMPTY.abs()), "0 LE");
    EXPECT_EQ(show(Number::EMPTY.roundHalf(0)), "0 LS");
    EXPECT_EQ(show(number("0.125 I").roundHalf(2)), "0.13 I");
    EXPECT_EQ(show(number("-2.09 L").roundCeiling(1)), "-2 L");
    EXPECT_EQ(show(number("-2.01").roundFloor(1)), "-2.1");
}

TEST(ZEBRationalNumber, RaisesToIntegerPowersUpTo1000) {
    expectResults(Number::pow, {{"1", "1000", "1"},
                                {"1", "1001", "NaN"},
                                {"1", "-1001", "NaN"},
                                {"4", "0.5", "NaN"},
                                {"0", "-1", "NaN"},
                                {"NaN", "0", "NaN"},
                                {"2", "NaN", "NaN"},
                                {"2", "-2 I", "0.25 I"},
                                {"2", "-2 L", "0.25 L"},
                                {"0 E", "2", "0 E"},
                                {"0 LSE", "0", "1"}});
}

TEST(ZEBRationalNumber, TellsWhereAnUncertainPowerMayLie) {
    expectResults(Number::pow, {
                                   // the base
                                   {"2 S", "3", "8 S"},
                                   {"-2 L", "3", "-8 L"},
                                   {"2 S", "2", "4 LS"},
                                   {"-2 S", "2", "4 L"},
                                   {"-2 L", "2", "4 LS"},
                                   // the exponent
                                   {"2", "2 L", "4 L"},
                                   {"2", "2 S", "4 S"},
                                   {"1", "2 LS", "1"},
                                   {"0.5", "2 L", "0.25 S"},
                                   {"0.5", "2 S", "0.25 L"},
                                   {"0", "2 L", "0"},
                                   {"0", "0 L", "1 S"},
                                   {"0", "2 S", "0 L"},
                                   {"-0.5", "1 L", "-0.5 L"},
                                   {"-0.5", "1 S", "-0.5 LS"},
                                   {"-0.5", "2 L", "0.25 S"},
                                   {"-0.5", "2 S", "0.25 LS"},
                                   {"-1", "1 LS", "-1 L"},
                                   {"-1", "2 LS", "1 S"},
                                   {"-2", "1 S", "-2 L"},
                                   {"-2", "1 L", "-2 LS"},
                                   {"-2", "2 S", "4 S"},
                                   {"-2", "2 L", "4 LS"},
                                   // both
                                   {"2 L", "2 L", "4 L"},
                                   {"2 L", "2 S", "4 LS"},
                                   {"2 S", "2 L", "4 LS"},
                                   {"1 L", "2 L", "1 LS"},
                               });
}

TEST(ZEBRationalNumber, ComparesValuesAloneAndNothingWithNaN) {
    const Number& nan = Number::NAN_VALUE;
    const Number one(1);
    EXPECT_TRUE(Number::EMPTY == Number::INVALID && Number::EMPTY < one && one != Number::EMPTY);
    EXPECT_FALSE(nan == nan || nan != one || nan < one || nan <= one || one > nan || one >= nan);
    EXPECT_TRUE(nan.isNegative() && !nan.isPositive());
}

}  // namespace
}  // namespace varnekrules_54_0::test
