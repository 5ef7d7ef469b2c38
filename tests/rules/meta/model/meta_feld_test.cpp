/*
 * Checks what a single field answers: type and lengths, the entries of its record, its Sachbereich
 * and Kennzahl, and the validation and conversion of values. Most tests look a field up in the
 * shared sample through feld. Tests that need special records build a small root, which owns the
 * field and must outlive its use. Answers arrive as boost::any, so the casts also fix their types,
 * and invalid values are reported by exceptions rather than by a false result.
 */
#include "rules/meta/model/meta_feld.h"

#include <thread>
#include <vector>

#include "rules/meta/getters.h"
#include "tests/rules/meta/format_check.h"
#include "tests/support/fake_defdaten.h"

namespace varnekrules_54_0::test {
namespace {

using testing::ThrowsMessage;

// The name must exist in the sample, as the pointer is dereferenced without a check.
const MetaFeld& feld(std::string_view name) {
    return *sampleDatenart().findeFeld(name);
}

TEST(Field, AnswersTheTypeAndLengthsOfEveryFormat) {
    // These are the lengths without display information. They fit together: a Zeitraum of 21
    // characters is two dates of 10 and one separator, and the 4 of Betrag is the length of
    // "1.00".
    const struct {
        const char* name;
        const char* feldtyp;
        int minLaenge;
        int maxLaenge;
    } cases[] = {
        {"Titel", "String", 1, 30},
        {"PLZ", "String", 5, 5},
        {"Religion", "Enumeration", 2, 4},
        {"Staat", "Enumeration", 2, 2},
        {"Beruf", "NichtAbgeschlosseneEnumeration", 1, 10},
        {"Betrag", "GeldBetragMitCent", 4, 15},
        {"Anzahl", "Zahl", 1, 7},
        {"Datum", "Datum", 10, 10},
        {"Zeitraum", "DatumBereich", 21, 21},
        {"Berichtigt", "Ja", 1, 1},
        {"Einverstanden", "JaNein", 1, 1},
        {"Email", "EMail", 7, 20},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(boost::any_cast<std::string>(feld(c.name).getWert("Feldtyp")), c.feldtyp);
        EXPECT_EQ(boost::any_cast<int>(feld(c.name).getWert("MinLaenge")), c.minLaenge) << c.name;
        EXPECT_EQ(boost::any_cast<int>(feld(c.name).getWert("MaxLaenge")), c.maxLaenge) << c.name;
    }
}

TEST(Field, AnswersItsRecordUnderKeysOfExactTypes) {
    // The texts equal the keys they should be found under, so a mixed-up key shows at once. The
    // key Name gets its answer from the last part of the path.
    const MetaFeldDefinition felder[] = {{.nummer = 7,
                                          .uniqueName = "UniqueName",
                                          .pfadName = "/Kind/Name",
                                          .format = sample::text,
                                          .eingefuegtKennzeichen = "EingefuegtKennzeichen",
                                          .vordruckZeilennummer = "VordruckZeilennummer",
                                          .maxZeile = 3,
                                          .formatKennzeichen = "FormatKennzeichen",
                                          .sonderdruck = "Sonderdruck",
                                          .hierarchyLevel4UsbMapping = 2}};
    // The decimal separator is set on the data type, not on the field, yet the field answers it
    // below.
    const MetaDatenartVZApp root({.dezimaltrenner = ','}, felder, sample::container);
    const IMetaFeld& name = *root.findeFeldZuNummer(7);
    for (const char* key :
         {"Name", "UniqueName", "EingefuegtKennzeichen", "VordruckZeilennummer", "FormatKennzeichen", "Sonderdruck"}) {
        EXPECT_EQ(boost::any_cast<std::string>(name.getWert(key)), key);
    }
    // Without parameters this key answers the number of the field; with a value as parameter it
    // validates that value.
    EXPECT_EQ(boost::any_cast<int>(name.getWert("Validierung")), 7);
    EXPECT_EQ(boost::any_cast<long>(name.getWert("MaxZeile")), 3);
    EXPECT_EQ(boost::any_cast<int>(name.getWert("HierarchyLevel4UsbMapping")), 2);
    EXPECT_EQ(boost::any_cast<char>(name.getWert("DezimalTrenner")), ',');
    // This key holds a null pointer, which still has a type and can be cast, while the next one
    // has no value at all because the field is not mandatory.
    EXPECT_EQ(boost::any_cast<const IMetaFeld*>(name.getWert("IndexFieldRequired4SbKzQuery")), nullptr);
    EXPECT_TRUE(name.getWert("CustomErrorMessageForRequired").empty());
}

// A field makes its keys when first asked; threads that ask at once must all find them made.
TEST(Field, AnswersItsFirstQuestionsFromSeveralThreadsAtOnce) {
    const MetaFeldDefinition felder[] = {
        {.nummer = 7, .uniqueName = "U", .pfadName = "/Antrag/F", .format = sample::text, .sonderdruck = "S"}};
    // A fresh root, because a field of the shared sample may already have made its keys in an
    // earlier test.
    const MetaDatenartVZApp root(sample::datenart, felder, sample::container);
    const IMetaFeld& feld = *root.findeFeldZuNummer(7);
    // The size is fixed before the threads start, and each thread writes to its own element, so
    // the answers need no lock.
    std::vector<std::string> answers(4);
    {
        // The jthreads join when this block ends, so the answers are complete before they are
        // compared.
        std::vector<std::jthread> threads;
        threads.reserve(answers.size());
        for (std::string& answer : answers) {
            threads.emplace_back(
                [&feld, &answer] { answer = feld.getName() + valueOf(feld, keys::feld::sonderdruck); });
        }
    }
    EXPECT_THAT(answers, testing::Each("FS"));
}

TEST(Field, MeasuresAnEnumerationInCodePoints) {
    const MetaFeldDefinition felder[] = {{0, "F", "/Antrag/F", EnumerationParameter{.values = sample::jobs}}};
    const MetaDatenartVZApp root(sample::datenart, felder, sample::container);
    // The letter ä takes two bytes in UTF-8, so counting bytes would give 7.
    EXPECT_EQ(valueOf(*findFeld(root, "F"), keys::feld::maxLaenge), 6);  // "Bäcker"
}

TEST(Field, CompletesWhatAnEnumerationLeavesOut) {
    // The sample gives Rolle no error text of its own, so a general one is filled in.
    EXPECT_EQ(valueOf(feld("Rolle"), keys::feld::fehlertext), "Das Feld '$Feld$' enthält einen ungültigen Wert.");
    EXPECT_EQ(valueOf(feld("Rolle"), keys::feld::sValue), "A");
    EXPECT_EQ(valueOf(feld("Religion"), keys::feld::enumerationCategoryValues).at("ev").at("Satz"), "9");
    // An enumeration without categories has no value under this key, whereas Titel, which is no
    // enumeration, has an empty one. Callers have to expect both.
    EXPECT_EQ(findValue(feld("Rolle"), keys::feld::enumerationCategoryValues), nullptr);
    EXPECT_THAT(valueOf(feld("Titel"), keys::feld::enumerationCategoryValues), testing::IsEmpty());
}

TEST(Field, AnswersItsLengthAsDisplayed) {
    // The text for true has two code points but three bytes, so the expected length of 2 also
    // shows that bytes are not counted.
    const DarstellungsInformation shown = information({{"WertWahr", "sí"},
                                                       {"WertFalsch", "nein"},
                                                       {"DatumTrenner", "."},
                                                       {"DatumBereichTrenner", "-"},
                                                       {"DatumReihenfolge", "TMJ"},
                                                       {"DatumNullenOptional", "j"}});
    const auto lengths = [](std::string_view name, const boost::any& parameter) {
        return std::pair(boost::any_cast<int>(feld(name).getWertParams("MinLaenge", {parameter})),
                         boost::any_cast<int>(feld(name).getWertParams("MaxLaenge", {parameter})));
    };
    EXPECT_EQ(lengths("Berichtigt", shown), std::pair(2, 2));
    // The shortest and longest of the two texts set the range: "sí" has 2 characters and "nein"
    // has 4.
    EXPECT_EQ(lengths("Einverstanden", shown), std::pair(2, 4));
    EXPECT_EQ(lengths("Einverstanden", DarstellungsInformation()), std::pair(1, 1));
    // With optional zeros the shortest form is like 1.1.2020 with 8 characters, and the longest
    // like 01.01.2020 with 10. For the range below that makes 8 + 1 + 8 = 17 and 10 + 1 + 10 = 21.
    EXPECT_EQ(lengths("Datum", shown), std::pair(8, 10));
    EXPECT_EQ(lengths("Zeitraum", shown), std::pair(17, 21));
    // The length of a plain text does not depend on the display, so the unfit parameter goes
    // unnoticed; a date has to read it and throws.
    EXPECT_EQ(lengths("Titel", 42), std::pair(1, 30));
    EXPECT_THAT(
        [&] { lengths("Datum", 42); },
        ThrowsMessage<std::runtime_error>("Falscher Datentyp fuer Parameter (erwartet: DarstellungsInformation)."));
    // The number of parameters is checked even for a field that ignores their content.
    EXPECT_THROW(feld("Titel").getWertParams("MinLaenge", {shown, shown}), std::runtime_error);
}

TEST(Field, FindsSachbereichAndKennzahlOfAnInstance) {
    // Indices count from 1. An expected "/" means that Sachbereich and Kennzahl are both empty,
    // which is the answer for missing, zero or too large indices, for an index field value that
    // does not fit, and for a field without such numbers.
    const struct {
        const char* name;
        std::vector<int> indices;
        const char* indexFeldWert;
        const char* expected;
    } cases[] = {
        {"Betrag", {1, 1}, "", "11/83"},
        {"Betrag", {1}, "", "/"},
        {"Betrag", {1, 2}, "", "/"},
        {"Betrag", {0, 1}, "", "/"},
        {"Betrag", {1, 1}, "x", "/"},
        {"Titel", {1, 1}, "", "/"},
        // Its Zeile does not count.
        {"Kindergeld", {2, 2}, "", "37/15"},
        {"Kindergeld", {3, 1}, "", "/"},
        // The Rolle counts, not the position.
        {"Lohn", {1, 1, 1}, "B", "48/110"},
        {"Lohn", {1, 2, 1}, "A", "47/110"},
        {"Lohn", {1, 1, 1}, "C", "/"},
        {"Lohn", {1, 1, 1}, "", "/"},
    };
    // Both methods get the same arguments and are compared as one text, so a pair mixed from two
    // entries would fail.
    for (const auto& c : cases) {
        EXPECT_EQ(feld(c.name).getSachbereich(c.indices, c.indexFeldWert) + "/" +
                      feld(c.name).getKennzahl(c.indices, c.indexFeldWert),
                  c.expected)
            << c.name << testing::PrintToString(c.indices) << c.indexFeldWert;
    }
}

TEST(Field, ValidatesASingleValue) {
    const auto validate = [](std::string_view name, const std::string& wert) {
        return feld(name).getWertParams("Validierung", {wert});
    };
    EXPECT_TRUE(boost::any_cast<bool>(validate("Betrag", "1.00")));
    EXPECT_TRUE(boost::any_cast<bool>(validate("IdNr", "02476291358")));  // only a hint
    // An invalid value ends in an exception that names the value and the path, so a caller cannot
    // wait for false.
    EXPECT_THAT([&] { validate("Betrag", "1"); },
                ThrowsMessage<std::runtime_error>("Der Wert '1' ist fuer das Feld '/Antrag/Betrag' nicht gueltig."));
    EXPECT_THROW(feld("Betrag").getWertParams("Validierung", {}), std::runtime_error);

    FakeDefdaten fake;
    // The pointer is stored in a boost::any under its static type, so it has to be declared as the
    // interface; a FakeDefdaten pointer would count as a different type.
    IDefdatenSteuernummer* defdaten = &fake;
    // Without the data needed for the check, the answer is a ValidType instead of a bool, and even
    // "x" is not refused. With the data passed along, the same value throws.
    EXPECT_EQ(boost::any_cast<ValidType>(validate("Steuernummer", "x")), ValidType::NichtPruefbar);
    EXPECT_THROW(feld("Steuernummer").getWertParams("Validierung", {std::string("x"), defdaten}), std::runtime_error);
}

TEST(Field, CompletesADateWithoutYearInTheAssessmentYearOr2000) {
    // Uses 29 February as a probe, since it exists in leap years alone: 2020 accepts it, 2019 does
    // not, and a period of 0 accepts it because 2000 was a leap year.
    const auto accepts29February = [](int vz) {
        DatenartDefinition datenart = sample::datenart;
        datenart.vz = vz;
        datenart.vzBasiert = vz != 0;
        // Built outside the try block, so that an error in the tables fails the test instead of
        // passing for a refused date.
        const MetaDatenartVZApp root(datenart, sample::felder, sample::container, &sample::tables());
        try {
            return boost::any_cast<bool>(
                root.findeFeld("Stichtag")->getWertParams("Validierung", {std::string("29.02")}));
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    EXPECT_TRUE(accepts29February(2020));
    EXPECT_FALSE(accepts29February(2019));
    EXPECT_TRUE(accepts29February(0));
}

TEST(Field, ConvertsOnlyAValueThatIsValidInTheFormItComesIn) {
    const DarstellungsInformation comma = information({{"DezimalTrenner", ","}});
    // With true the value goes from the stored form to the displayed one, with false the other
    // way. It is checked in the form it comes in, so "1,50" is refused as a stored value and
    // "1.50" as a displayed one.
    EXPECT_EQ(feld("Betrag").konvertiereWert("1.50", &comma, true, nullptr), "1,50");
    EXPECT_EQ(feld("Betrag").konvertiereWert("1,50", &comma, false, nullptr), "1.50");
    EXPECT_THROW(feld("Betrag").konvertiereWert("1,50", &comma, true, nullptr), FormalUngueltigException);
    EXPECT_THROW(feld("Betrag").konvertiereWert("1.50", &comma, false, nullptr), FormalUngueltigException);
    EXPECT_THAT(
        [] { feld("PLZ").konvertiereWert("1", nullptr, true, nullptr); },
        ThrowsMessage<FormalUngueltigException>("Der Wert '1' ist mit der gegebenen Darstellungsinformation formal "
                                                "ungueltig: '1' in '$/[]/PLZ[1]$' ist keine Postleitzahl."));
    // A line break in the value is kept as it is.
    EXPECT_EQ(feld("Anlage").konvertiereWert("a\nb", nullptr, true, nullptr), "a\nb");
}

TEST(Field, DoesNotConvertAnInvalidValueWhoseErrorHasNoText) {
    // The pattern comes without an error text. The refusal must therefore depend on the result of
    // the check and not on whether a message was produced.
    const MetaFeldDefinition felder[] = {{0, "F", "/Antrag/F", StringParameter{.pattern = "[0-9]+"}}};
    const MetaDatenartVZApp root(sample::datenart, felder, sample::container);
    EXPECT_THROW(root.findeFeld("F")->konvertiereWert("x", nullptr, true, nullptr), FormalUngueltigException);
}

}  // namespace
}  // namespace varnekrules_54_0::test
