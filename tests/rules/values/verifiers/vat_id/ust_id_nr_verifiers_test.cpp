#include <string>

#include <gtest/gtest.h>

#include "rules/values/verifiers/vat_id/ust_id_nr_validator_registry.h"
#include "tests/rules/values/verifiers/verifier_cases.h"

namespace varnekrules_54_0::test {
namespace {

TEST(UStIdNr, EveryCountryAcceptsItsFormsAndNoticesAWrongLastCharacter) {
    for (std::string wert :
         {"ATU69070293",    "BE0327878509",  "BE1296896829",   "BG121123815",  "BG7503166790",  "BG7523168436",
          "BG0543168567",   "BG3699849013",  "BG3699849015",   "CY16930529Y",  "CZ28680057",    "CZ680216168",
          "CZ7103193449",   "CZ7153190330",  "CZ0523190019",   "CZ0573193181", "DE295433781",   "DK25697324",
          "EE103600475",    "EL912146728",   "ESB15258700",    "ESU31778053",  "ESQ7420255G",   "ES85692775L",
          "ESX0075811A",    "ESY7229780C",   "ESZ1891074L",    "ESK1543298K",  "FI39812970",    "FR83404833048",
          "FR0F404833048",  "FRE4404833048", "FRPR404833048",  "GB283434060",  "XI465138147",   "HR74688610576",
          "HU72423930",     "IE5477365A",    "IE0612928DH",    "IE2O88522I",   "IE1095011W",    "IT78382780019",
          "IT99932948880",  "LT355588616",   "LT230604032718", "LU61953203",   "LV48107704013", "MT17059812",
          "NL1234+6*8AB61", "PL1469579624",  "PT571065783",    "RO12366",      "RO1059179725",  "SE057789071801",
          "SI17933986",     "SK2027984552"}) {
        expectAnswers("UStIdNr", {{wert, 0}});
        EXPECT_NE(verifierForFeldtyp("UStIdNr").pruefe(wert + '0', nullptr), 0) << wert;
        char& last = wert.back();
        last += last == '9' || last == 'Z' ? -1 : 1;
        expectAnswers("UStIdNr", {{wert, 905}});
    }
}

TEST(UStIdNr, SomeFormsPassWithoutACheckDigitAtTheEnd) {
    for (const char* wert :
         {"CZ530101179", "CZ535101767", "GBGD499", "GBHA500", "GB215389753001", "LV31129912345", "NL703932792B01"}) {
        expectAnswers("UStIdNr", {{wert, 0}});
    }
}

TEST(UStIdNr, ARightCheckDigitIsNotEnough) {
    for (const char* wert : {
             "BE2000000042",    // first digit
             "CY76084450G",     // first digit
             "CY12345678F",     // begins with 12
             "CZ93038836",      // first digit
             "CZ540101179",     // nine digits, but born after 1953
             "CZ5001014854",    // ten digits, but born before 1954
             "CZ7141198416",    // month 41
             "CZ7102309412",    // 30 February
             "DE012345679",     // leading zero
             "DK08310122",      // leading zero
             "EE113577365",     // does not begin with 10
             "ESU3177805C",     // this kind ends in a digit
             "ESQ74202557",     // this kind ends in a letter
             "FRI4404833048",   // no "I" in the key
             "GB000000000",     // all zeros
             "GB215389753000",  // branch 000
             "GBGD500",         // the range of "HA"
             "GBHA499",         // the range of "GD"
             "IT12345671015",   // office 101
             "LT834448527",     // no 1 before the check digit
             "MT10000034",      // not above 100000
             "NL703932792B00",  // suffix 00
             "NL703932792C01",  // no "B"
             "SE057789071802",  // suffix 02
             "SI09835806",      // leading zero
             "SK2051136571",    // third digit
         }) {
        expectAnswers("UStIdNr", {{wert, 905}});
    }
}

TEST(UStIdNr, CountriesDifferOnARemainderThatGivesNoDigit) {
    expectAnswers("UStIdNr", {
                                 {"BG492493194", 0},  // a second row of weights
                                 {"LT396341019", 0},  // likewise, but whatever the first remainder
                                 {"PT511727330", 0},  // counts as 0
                                 {"FI47604240", 905},
                                 {"SI12780481", 905},
                             });
}

TEST(UStIdNr, EachBritishMethodHasItsRanges) {
    for (const char* wert :
         {"GB009999914", "GB100000089", "GB949000040", "GB970000171", "GB100000132", "GB999000145"}) {
        expectAnswers("UStIdNr", {{wert, 0}});
    }
    for (const char* wert :
         {"GB010000090", "GB099999948", "GB949000138", "GB970000073", "GB999000103", "GB100000034"}) {
        expectAnswers("UStIdNr", {{wert, 905}});
    }
}

TEST(UStIdNr, ADutchIdThatLooksClassicMayPassModulo97) {
    expectAnswers("UStIdNr",
                  {{"NL000099998B57", 0}, {"NL002455799B11", 0}, {"NL123456079B01", 905}, {"NL123456025B99", 905}});
}

TEST(UStIdNr, ChecksTheFormBeforeTheCountry) {
    expectAnswers("UStIdNr", {
                                 {"de295433781", 901},
                                 {"DE 295433781", 901},
                                 {"DE29543378", 902},
                                 {"FR1234", 903},
                                 {"FR1234567890123", 904},
                                 {"IE8+49289F", 905},
                                 {"GR912146728", 905},
                                 {"DE29543378A", 905},
                             });
}

TEST(UStIdNr, EveryValidatorRefusesUnfitTextsOfAnyLength) {
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    for (const char* code : {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL", "IE", "IT", "HR", "LV", "LT",
                             "LU", "MT", "NL", "XI", "PL", "PT", "RO", "SE", "SK", "SI", "ES", "CZ", "HU", "CY"}) {
        const IUstIdNrValidator* validator = registry.getValidator(code);
        ASSERT_NE(validator, nullptr) << code;
        EXPECT_EQ(validator->getLaenderkennzeichen(), code);
        for (std::size_t length = 0; length <= 13; ++length) {
            EXPECT_FALSE(validator->pruefe(std::string(length, 'U'))) << code << length;
            EXPECT_FALSE(validator->pruefe(std::string(length, '1') + '\xFF')) << code << length;
        }
    }
}

TEST(UStIdNr, TheRegistryKnowsEachCodeExactlyAsWritten) {
    const auto& registry = UstIdNrValidatorRegistry::getInstance();
    for (const char* code : {"GR", "de", "EU", "D", "DEU", ""}) {
        EXPECT_EQ(registry.getValidator(code), nullptr) << code;
    }
    EXPECT_NE(registry.getValidator("GB"), registry.getValidator("XI"));
    EXPECT_NE(registry.getValidator("DE"), &registry.getDeutschlandValidator());
}

TEST(UStIdNr, OnlyABusinessIdMayBeginWithZero) {
    expectAnswers("deutscheUStIdNr",
                  {{"136695976", 0}, {"DE136695976", 1101}, {"012345679", 1102}, {"136695977", 1103}});
    expectAnswers("WirtschaftsIdentifikationsnummer", {{"DE012345679", 0}, {"012345679", 1701}, {"DE012345678", 1702}});
    expectAnswers("WirtschaftsIdentifikationsnummerU", {
                                                           {"DE012345679-00001", 0},
                                                           {"DE136695976-99999", 0},
                                                           {"DE012345679-00000", 1901},
                                                           {"DE012345679", 1901},
                                                           {"DE012345678-00001", 1902},
                                                       });
}

}  // namespace
}  // namespace varnekrules_54_0::test
