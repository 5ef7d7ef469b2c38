#include "host/standin/definitions.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

TEST(Definitions, WriteATaxNumberAsItsLandDoes) {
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
    for (const int office : {1001, 5698, 9201}) {
        EXPECT_TRUE(definitions.existiertFinanzamt(office)) << office;
    }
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

}  // namespace
}  // namespace tavo::standin::test
