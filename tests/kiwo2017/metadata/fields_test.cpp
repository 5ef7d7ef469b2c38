/*
 * Holds the pattern of Kz09 from the field table against a plainly written reference pattern, on
 * chosen and on random values. The two generators aim at different things: one at the length
 * limits of the parts, the other at unusual characters. A further test bounds the time that a
 * refusal may take and looks at the finding it leads to.
 */
#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gmock/gmock.h>

#include "kiwo2017/metadata/tables.h"
#include "rules/base/text/pattern.h"
#include "tests/kiwo2017/wage_tax_return.h"

namespace tavo_kiwo_2017::test {
namespace {

using namespace varnekrules_54_0;

// The language of Kz09, written as five parts that each may end at any "*".
constexpr std::string_view fivePartsAtAnyStar = R"(([0-9]{5})|([0-9]{5}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}\*.{0,85}))";

// The field must be in feldDefinitionen and its format must hold a StringParameter; for another
// alternative std::get throws.
std::string_view patternOf(std::string_view field) {
    const auto definition = std::ranges::find(feldDefinitionen, field, &MetaFeldDefinition::uniqueName);
    return std::get<StringParameter>(definition->format).pattern;
}

/// Values near the bounds of the parts: five parts of about 85 characters, some a little longer, of "*" and "x" in a
/// varying mix, sometimes with a few characters more at the end.
std::string nearTheBounds(std::mt19937& random) {
    std::string value = "12345*";
    // A share from 0 to 100 for the whole value: at 0 the parts are all "x", at 100 all "*".
    const auto starsInHundred = random() % 101;
    for (int part = 0; part < 5; ++part) {
        // Two times in three 70 to 85 characters, otherwise 0 to 85. One part in eight then grows
        // by 1 to 3, which can take it past the 85 that a part allows.
        auto length = random() % 3 != 0 ? 70 + random() % 16 : random() % 86;
        length += random() % 8 == 0 ? 1 + random() % 3 : 0;
        for (unsigned n = 0; n < length; ++n) {
            value += random() % 100 < starsInHundred ? '*' : 'x';
        }
        value += part < 4 ? "*" : "";
    }
    for (auto more = random() % 5 == 0 ? random() % 5 : 0; more > 0; --more) {
        value += random() % 2 == 0 ? '*' : 'x';
    }
    return value;
}

/// Runs of characters that the parts treat differently: "*", digits, letters, line ends, a two-byte character and a
/// byte that is no UTF-8.
std::string ofRuns(std::mt19937& random) {
    static constexpr std::string_view pieces[] = {"*", "*", "*", "x", "1", "\n", "\xC3\xA4", "\r", " ", "\xFF"};
    std::string value = random() % 20 != 0 ? "12345" : "1234";
    const auto characters = random() % 4 == 0 ? random() % 600 : random() % 440;
    // Takes the first 10, 7 or 4 pieces. With 4 there are only "*" and "x"; with 7 the line feed
    // and the two-byte character join in, with 10 also the byte \xFF.
    const auto kinds = std::size(pieces) - (random() % 3) * 3;
    std::string_view piece;
    unsigned left = 0;
    for (unsigned n = 0; n < characters; ++n) {
        if (left == 0) {
            piece = pieces[random() % kinds];
            left = random() % 3 != 0 ? 1 : 1 + random() % 120;
        }
        --left;
        value += piece;
    }
    return value;
}

TEST(Kz09Pattern, JudgesEveryValueAsFivePartsThatMayEndAtAnyStar) {
    const CompiledPattern reference(fivePartsAtAnyStar);
    const CompiledPattern pattern(patternOf("Kz09"));
    std::vector<std::string> values = {
        "12345",      "1234",       "123456",      "12345*",       "12345*****",
        "12345****x", "12345***x*", "12345*\n***", "12345*****\n", std::string("\xEF\xBC\x91") + "2345"};
    // 85 and 86 letters lie on either side of the limit: after 11 stars, 85 letters fit the last
    // part, while 86 fit none.
    for (int stars = 0; stars <= 440; stars += 11) {
        for (int letters : {0, 1, 85, 86, 200}) {
            values.push_back("12345" + std::string(stars, '*') + std::string(letters, 'x'));
            values.push_back("12345" + std::string(letters, 'x') + std::string(stars, '*'));
        }
    }
    // The standard fixes the sequence of mt19937 for a seed, so a failing value comes up again in
    // the next run. Both generators draw from it in turn, so a change to the first also changes
    // the values of the second.
    std::mt19937 random(2017);
    for (int n = 0; n < 4'000; ++n) {
        values.push_back(nearTheBounds(random));
    }
    for (int n = 0; n < 600; ++n) {
        values.push_back(ofRuns(random));
    }
    int matching = 0;
    for (const std::string& value : values) {
        const bool expected = reference.matches(value);
        EXPECT_EQ(pattern.matches(value), expected) << value;
        matching += expected ? 1 : 0;
    }
    // Both verdicts are frequent.
    EXPECT_GT(matching, 500);
    EXPECT_GT(static_cast<int>(values.size()) - matching, 500);
}

TEST(Kz09Pattern, RefusesAValueOfManyStarsAtOnce) {
    const CompiledPattern pattern(patternOf("Kz09"));
    // The 200 letters follow the last star and exceed the 85 of a part, so no division fits. A
    // matcher that tried each choice of separators among the 400 stars would take very long to
    // find that out.
    const std::string value = "12345" + std::string(400, '*') + std::string(200, 'x');
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 100; ++n) {
        EXPECT_FALSE(pattern.matches(value));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    // The complete check reports this value of 605 characters for its pattern only.
    EXPECT_THAT(findings(soundReturn({{"Kz09", value}})), testing::ElementsAre("stringFalschesMuster Kz09"));
}

}  // namespace
}  // namespace tavo_kiwo_2017::test
