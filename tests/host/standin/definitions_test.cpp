/*
 * Checks the tables that the plug-in reads about Länder, tax offices and tax numbers, both for the
 * answers they give and for the texts they refuse. A default-made `Definitions` serves the
 * questions. For the refusals, a sound text is read from disk, one spot in it is swapped by
 * `replaced`, and the result goes to the constructor, which must throw. The last test also runs
 * the loaded plug-in, so that a pattern taken by the constructor is then used in a real check of a
 * request.
 */
#include "host/standin/definitions.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

/// What the definitions say is wrong with `text`; empty when they take it.
std::string refusalOf(const std::string& text) {
    // Only `std::runtime_error` counts as a refusal. When `replaced` does not find its `from`,
    // `std::string::replace` throws `std::out_of_range`, which is no runtime error and so cannot
    // pass for one.
    try {
        const Definitions definitions(text);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

TEST(Definitions, WriteATaxNumberAsItsLandDoes) {
    // The long number is four digits of office, a 0, then eight digits. 9123 0 45678902 loses the
    // leading 9 and the 0 and becomes 123/456/78902, while 2613 0 81508153 keeps only 13 of its
    // office and gets a 0 put before it. The numbers without a form begin with an unknown 99, have
    // a 1 in place of the 0, are a digit short, or hold a letter.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"9123045678902", "123/456/78902"}, {"5101012345670", "101/1234/5670"}, {"2801012345674", "01123/45674"},
        {"2701012345677", "01/123/4567/7"}, {"2613081508153", "013 815 08153"}, {"3048081508155", "048/815/08155"},
        {"9923045678902", std::nullopt},    {"9123145678902", std::nullopt},    {"912304567890", std::nullopt},
        {"91230456789x2", std::nullopt},
    };
    const Definitions definitions;
    for (const auto& [number, shown] : cases) {
        EXPECT_EQ(definitions.convertSteuernummer(number), shown) << number;
    }
}

TEST(Definitions, KnowAnOfficeByItsLandAndItsLastDigits) {
    const Definitions definitions;
    // An office number is its Land's number times 100 plus two digits from 01 to 98. 5698 stands
    // on the upper edge, and 9201 belongs to the second of Bavaria's two numbers, 91 and 92.
    for (const int office : {1001, 5698, 9201}) {
        EXPECT_TRUE(definitions.existiertFinanzamt(office)) << office;
    }
    // 9100 and 9199 lie just outside 01 to 98, 5701 has a Land number that is not in the table,
    // and 101 and -9123 must not slip through the division into Land and office.
    for (const int office : {9100, 9199, 5701, 101, -9123}) {
        EXPECT_FALSE(definitions.existiertFinanzamt(office)) << office;
        EXPECT_FALSE(definitions.getFinanzamt(std::to_string(office), false)) << office;
    }
    EXPECT_EQ(definitions.getLandeskuerzel(57), "");
    EXPECT_EQ(definitions.getFormatierung(57), nullptr);
    EXPECT_TRUE(definitions.existiertLaenderkuerzel("TH"));
    EXPECT_FALSE(definitions.existiertLaenderkuerzel("XX"));
}

TEST(Definitions, RefuseAFaultyText) {
    // Each pair changes the first place where its left side occurs. Apart from the first, which
    // drops the opening brace, the texts stay well-formed JSON, so it is the check of the content
    // that has to refuse them.
    const std::pair<const char*, const char*> faults[] = {
        {"{", ""},
        {"\"offices\":", "\"office\":"},
        {"[10]", "\"10\""},
        {"0, 0, 1, 2,", "0, 1, 2,"},
        {"FFF/BBB/UUUUP", "FFF/BBB/UUUP"},
        {"FFF/BBB/UUUUP", "BBB/FFF/UUUUP"},
        {"FFF/BBB/UUUUP", "FFFFF/BBB/UUUUP"},
    };
    const std::string sound = readFile("host/standin/definitions.json");
    for (const auto& [from, to] : faults) {
        EXPECT_THROW(Definitions(replaced(sound, from, to)), std::runtime_error) << to;
    }
}

TEST(Definitions, SayWhereInTheTextAMistakeIs) {
    // The expected words are only the beginning of the message, and the path in them counts from
    // 0, so `laender[15].numbers[1]` is the second number of the sixteenth Land. Where a whole
    // object or array is swapped for another kind, the old one is hung under a spare key such as
    // "o" to keep the JSON well-formed. 1e3 is refused although its value is whole, because it is
    // read as a floating-point number.
    const struct {
        const char* from;
        const char* to;
        const char* said;
    } faults[] = {
        {"\"offices\":", "\"office\":", "offices is missing"},
        {"\"last\": 98", "\"lastt\": 98", "offices.last is missing"},
        {"\"last\": 98", "\"last\": 1e30", "offices.last is 1e+30, not a whole number from 0 to 2147483647"},
        {"\"last\": 98", "\"last\": 1.5", "offices.last is 1.5, not a whole number"},
        {"\"last\": 98", "\"last\": 2147483648", "offices.last is 2147483648, not a whole number"},
        {"\"first\": 1", "\"first\": -1", "offices.first is -1, not a whole number"},
        {"\"first\": 1", "\"first\": \"1\"", "offices.first is \"1\", not a whole number"},
        {"0, 0, 1, 2,", "0, 0.5, 1, 2,", "factors[1] is 0.5, not a whole number"},
        {"[91, 92]", "[91, -92]", "laender[15].numbers[1] is -92, not a whole number"},
        {"[91, 92]", "[91, 1e3]", "laender[15].numbers[1] is 1000.0, not a whole number"},
        {"[10]", "\"10\"", "laender[0].numbers is a string, not an array"},
        {"\"offices\": {", "\"offices\": null, \"o\": {", "offices is null, not an object"},
        {"\"code\": \"SL\"", "\"code\": 10", "laender[0].code is a number, not a string"},
        {"\"method\": \"11er-Verfahren\"}", "\"method\": true}", "laender[0].method is a boolean, not a string"},
        {"\"form\": \"FF/BBB/UUUUP\"", "\"form\": \"FF/BBB/UUUP\"", "laender[1].form: the form 'FF/BBB/UUUP' needs"},
        {"\"pattern\": ", "\"patern\": ", "laender[15].refused[0].pattern is missing"},
        {"\"reason\": \"Den", "\"reason\": [\"Den\"], \"r\": \"", "laender[15].refused[0].reason is an array"},
        {"\"laender\": [", "\"laender\": {}, \"l\": [", "laender is an object, not an array"},
        {"}", "", "the text is no JSON: parse error at line "},
        {"", "[]", "the text is an array, not an object"},
        {"", R"({"offices": {"first": 1e999}})", "the text is no JSON: number overflow parsing '1e999'"},
    };
    // An empty `from` stands for the whole text.
    const std::string sound = readFile("host/standin/definitions.json");
    for (const auto& [from, to, said] : faults) {
        EXPECT_THAT(refusalOf(*from == '\0' ? std::string(to) : replaced(sound, from, to)),
                    testing::StartsWith(std::string("invalid definitions: ") + said));
    }
}

using RefusedPatterns = PluginTest;

// A pattern passes two layers of escaping before it is compiled: "\\\\C" in C++ is `\\C` in the
// JSON text and `\C` in the pattern.
TEST_F(RefusedPatterns, AreThoseThatThePluginCanCompile) {
    const std::string sound = readFile("host/standin/definitions.json");
    // This must be spelt as in the definitions, where it is the first refused pattern of Bavaria.
    // That is why the messages below begin with `laender[15].refused[0].pattern`.
    const std::string pattern = "[0-9]{4}0999[0-9]{5}";
    const struct {
        const char* refused;
        const char* said;
    } faults[] = {
        {"[",
         "'[' that BY (Bayern) refuses is no valid pattern: missing terminating ] for character class at offset 1"},
        {"(12", "'(12' that BY (Bayern) refuses is no valid pattern: missing closing parenthesis"},
        {"a{3,1}", "numbers out of order in {} quantifier"},
        // Over UTF-8, a single byte may not be looked behind for.
        {"(?<=\\\\C)1", "\\C is not allowed in a lookbehind assertion in UTF-8 mode"},
    };
    for (const auto& [refused, said] : faults) {
        EXPECT_THAT(
            refusalOf(replaced(sound, pattern, refused)),
            testing::AllOf(testing::StartsWith("invalid definitions: laender[15].refused[0].pattern: the pattern "),
                           testing::HasSubstr(said)));
    }
    // What is taken, the plug-in uses on the Bavarian tax number of the example; the last refuses it.
    for (const char* valid : {"9[12][0-9]{2}0999[0-9]{5}", "\\u00fc+", "", "(?i)x|\\\\d{13}"}) {
        // The empty pattern is taken and must refuse nothing, hence `TAVO_OK`. The last one
        // refuses through its second branch, `\d{13}`, which fits a number of thirteen digits.
        const Definitions taken(replaced(sound, pattern, valid));
        Request request(example("march-2017"), {});
        Results results;
        const bool refusesTheNumber = std::string_view(valid).starts_with("(?i)");
        EXPECT_EQ(host.check(request, taken, results).code, refusesTheNumber ? TAVO_GLOBAL_PRUEF_FEHLER : TAVO_OK)
            << valid << log.str();
    }
}

}  // namespace
}  // namespace tavo::standin::test
