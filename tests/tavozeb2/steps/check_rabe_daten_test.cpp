/*
 * Tests the two format checks for ids and then the step that applies them to the RABE data of a
 * block. The fixture gives its block a valid RABE id, so each test starts from data that pass and
 * spoils one thing at a time. Where several faults are present at once, the expected code or log
 * line fixes which check comes first, and reordering the checks would change what a caller is
 * told.
 */
#include "tavozeb2/steps/block/check_rabe_daten.h"

#include "tavozeb2/steps/block/rabe_formats.h"
#include "tests/support/sample_datenart.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

// With "r" = 26 and "c" = 12 the sum is 4 * 26 + 9 * 12 + 4 * 1 = 216, and 216 mod 35 = 6.
constexpr const char* rabeId = "rc001000000000000000000000000006";
constexpr const char* uuid = "f47ac10b-58cc-4372-a567-0e02b2c3d479";

TEST(RabeFormats, ARabeIdHasADayAndACheckSymbol) {
    // The weights 4 and 9 alternate and the last symbol is the remainder. The day runs from 001 to
    // 366, so 000 and 367 fail although their symbols fit: 212 mod 35 = 2, and 212 + 12 + 54 + 28
    // = 306 leaves 26, which is "r". The letter l is not a symbol, which is why "r" counts 26 and
    // not 27. Upper case and a wrong length are refused too.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {rabeId, true},
        {"rc366000000000000000000000000z0t", false},
        {"rc366000000000000000000000000z0d", true},   // 212 + 12 + 54 + 24 + 9 * 34 = 608, and 608 mod 35 = 13
        {"rc000000000000000000000000000002", false},  // The check symbols of these two are right.
        {"rc36700000000000000000000000000r", false},
        {"RC001000000000000000000000000006", false},
        {"rc001l00000000000000000000000006", false},
        {"rc00100000000000000000000000006", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isValidRabeId(c.text), c.valid) << c.text;
    }
}

TEST(RabeFormats, AUuidIsRefusedForItsFirstFault) {
    // Some texts have two faults to pin the order of the checks: the one starting with "g" is
    // reported for its version, and the one ending in a hyphen for its characters, not its
    // variant. The variant digit must be 8, 9, a or b, in either case.
    const struct {
        const char* text;
        const char* fault;
    } cases[] = {
        {"F47AC10B-58CC-4372-B567-0E02B2C3D479", "none"},
        {"f47ac10b-58cc-4372-a567-0e02b2c3d47", "Falsche Laenge"},
        {"f47ac10b-58cc-4372-a5670-e02b2c3d479", "Bindestriche \"-\" nicht richtig gesetzt"},
        {"g47ac10b-58cc-1372-a567-0e02b2c3d479", "Falsche UUID-Version"},
        {"f47ac10b-58cc-4372-c567-0e02b2c3d47-", "Unerlaubte Zeichen"},
        {"f47ac10b-58cc-4372-c567-0e02b2c3d479", "Falsche Variant-Bits"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkUuidFormat(c.text).value_or("none"), c.fault);
    }
}

class RabeDaten : public FrameTest {
protected:
    RabeDaten() { rabe.setRabeId(rabeId); }

    ResultCode check() { return run(CheckRabeDaten(meta, true, false, ""), block); }

    // The order of these members matters: rabe refers into block, so block has to be initialised
    // before it.
    const rules::IMetaDatenartVZApp& meta = rules::test::sampleDatenart();
    ZEBDaten& block = addBlock();
    ZEBRabeDaten& rabe = block.getRabeDaten();
};

TEST_F(RabeDaten, NeedThePermissionOfTheChainAndOfTheTestMarker) {
    // A block without RABE data passes even where they are not permitted.
    EXPECT_EQ(run(CheckRabeDaten(meta, false, false, ""), addBlock()), TAVO_OK);
    EXPECT_EQ(run(CheckRabeDaten(meta, false, false, ""), block), TAVO_IO_READER_RABE_FEHLER);

    // With an empty list any marker that is set will do. An empty marker is refused even by "A|",
    // whose last entry is empty, and the comparison respects case.
    const struct {
        const char* marker;
        const char* list;
        bool allowed;
    } cases[] = {
        {"", "", false}, {"", "A|", false}, {"X", "", true}, {"B", "A|B", true}, {"b", "A|B", false},
    };
    for (const auto& c : cases) {
        header.testmerker = c.marker;
        EXPECT_EQ(run(CheckRabeDaten(meta, true, true, c.list), block),
                  c.allowed ? TAVO_OK : TAVO_IO_READER_RABE_FEHLER)
            << c.marker << " in " << c.list;
    }
}

TEST_F(RabeDaten, NeedTheAnnotationOfTheDataType) {
    rules::DatenartDefinition datenart = rules::test::sample::datenart;
    // Only the annotations differ from the sample, so the refusal can come from nothing else.
    datenart.annotations = {};
    const auto plain = rules::test::makeSampleDatenart(datenart);
    EXPECT_EQ(run(CheckRabeDaten(*plain, true, false, ""), block), TAVO_IO_READER_RABE_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("Fuer diese Datenart duerfen keine RABE-bezogenen Angaben gemacht werden"));
}

TEST_F(RabeDaten, HaveWellFormedIds) {
    // This is the longest id allowed, 249 + 1 = 250 characters, made of the first and the last
    // printable ASCII character after the blank.
    rabe.setVerifikationsId(std::string(249, '!') + '~');
    EXPECT_EQ(check(), TAVO_OK);
    // Blanks are not allowed either, but the log names only the length, which is checked first.
    rabe.setVerifikationsId(std::string(251, ' '));
    EXPECT_EQ(check(), TAVO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG);
    EXPECT_THAT(host.lines,
                ElementsAre("1 RabeDaten: VerifikationsId in Nutzdatenblock \"T1\" enthaelt zu viele Zeichen"));
    for (const char* id : {"a b", "ä", "\x7F"}) {
        rabe.setVerifikationsId(id);
        EXPECT_EQ(check(), TAVO_IO_READER_RABE_VERIFIKATIONSID_UNGUELTIG) << id;
    }
    // The VerifikationsId is still the faulty one from the loop, so these codes show that the RABE
    // id is judged before it.
    rabe.setRabeId("rc");
    EXPECT_EQ(check(), TAVO_IO_READER_RABEID_UNGUELTIG);
    rabe.setRabeId("");
    EXPECT_EQ(check(), TAVO_IO_READER_KEINE_RABEID);
}

TEST_F(RabeDaten, AReferenzIdBelongsToAFilledFieldThatMayHaveOne) {
    // The cases go from the id itself to its value, then to the form named by the first path
    // element, the form's metadata, the field's metadata and finally the permission. "/Titel" has
    // a single element and so names no form.
    const struct {
        const char* path;
        const char* wert;
        const char* id;
        ResultCode code;
        const char* line;
    } cases[] = {
        {"/Antrag/Titel", "1", "4711", TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG,
         R"(1 RabeDaten: Nutzdatenblock "T1", ReferenzID von Feld "/Antrag[1]/Titel[1]" ist nicht im UUID-Format: Falsche Laenge)"},
        {"/Antrag/Titel", "", uuid, TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG,
         R"(1 RabeDaten: Nutzdatenblock "T1", fuer das Feld "/Antrag[1]/Titel[1]" wurde eine ReferenzId aber kein Wert angegeben.)"},
        {"/Titel", "1", uuid, TAVO_GLOBAL_INTERNER_FEHLER, "4 Name des Vordrucks konnte nicht bestimmt werden"},
        {"/Fremd/Titel", "1", uuid, TAVO_GLOBAL_INTERNER_FEHLER, "4 Kann nicht auf Metacontainer zugreifen"},
        {"/Antrag/Fremd", "1", uuid, TAVO_GLOBAL_INTERNER_FEHLER, "4 Kann nicht auf Metafeld zugreifen"},
        {"/Betrieb/Firma", "1", uuid, TAVO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT,
         R"(1 RabeDaten: Fuer das Feld "/Betrieb/Firma" darf keine ReferenzId angegeben werden.)"},
        {"/Antrag/Person/IdNr", "1", uuid, TAVO_IO_READER_RABE_REFERENZID_NICHT_ERLAUBT,
         R"(1 RabeDaten: Fuer das Feld "/Antrag/Person/IdNr" darf keine ReferenzId angegeben werden.)"},
    };
    for (const auto& c : cases) {
        // An id left from an earlier case would be checked again and could decide the result. The
        // values may stay, since they matter only to a field with an id.
        rabe.clearReferenzIds();
        rabe.addReferenzId(first(c.path), c.id);
        block.addWert(first(c.path), c.wert);
        EXPECT_EQ(check(), c.code) << c.path;
        EXPECT_THAT(host.lines, ElementsAre(c.line));
    }
}

TEST_F(RabeDaten, ReferenzIdsDifferInMoreThanTheirCase) {
    block.addWert(first("/Antrag/Titel"), "1");
    block.addWert(first("/Antrag/Betrag"), "1");
    rabe.addReferenzId(first("/Antrag/Titel"), uuid);
    // This differs from uuid in its last digit, A against 9, and not just in case. The one added
    // further down is uuid in upper case and counts as a duplicate.
    rabe.addReferenzId(first("/Antrag/Betrag"), "F47AC10B-58CC-4372-A567-0E02B2C3D47A");
    EXPECT_EQ(check(), TAVO_OK);
    rabe.addReferenzId(first("/Antrag/Betrag"), "F47AC10B-58CC-4372-A567-0E02B2C3D479");
    EXPECT_EQ(check(), TAVO_IO_READER_RABE_REFERENZIDS_NICHT_EINDEUTIG);
}

TEST_F(RabeDaten, AskTheMetadataOnceForEachFormAndForEachField) {
    // Counts the lookups and passes them on, so the answers stay those of the base. The counters
    // are mutable because the overridden methods are const.
    struct CountingDatenart : FaultyDatenart {
        const rules::MetaContainer* findeContainer(std::string_view path) const override {
            ++containerLookups;
            return FaultyDatenart::findeContainer(path);
        }
        const rules::MetaFeld* findeFeld(std::string_view name) const override {
            ++feldLookups;
            return FaultyDatenart::findeFeld(name);
        }
        mutable int containerLookups = 0;
        mutable int feldLookups = 0;
    } counting;
    for (const char* path : {"/Antrag/Titel", "/Antrag/Betrag"}) {
        block.addWert(first(path), "1");
    }
    rabe.addReferenzId(first("/Antrag/Titel"), uuid);
    rabe.addReferenzId(first("/Antrag/Betrag"), "f47ac10b-58cc-4372-a567-0e02b2c3d47a");
    EXPECT_EQ(run(CheckRabeDaten(counting, true, false, ""), block), TAVO_OK);
    // Both fields lie in the form /Antrag, which is looked up once for the two of them.
    EXPECT_EQ(counting.containerLookups, 1);
    EXPECT_EQ(counting.feldLookups, 2);
}

// Betrag sorts before Titel although it is added later. Both faults give the same code, so only
// the log line shows which of them decided.
TEST_F(RabeDaten, TheFirstFaultyReferenzIdInIdentifierOrderDecides) {
    block.addWert(first("/Antrag/Betrag"), "1");
    rabe.addReferenzId(first("/Antrag/Titel"), uuid);  // without a value
    rabe.addReferenzId(first("/Antrag/Betrag"), "4711");
    EXPECT_EQ(check(), TAVO_IO_READER_RABE_REFERENZID_UNGUELTIG);
    EXPECT_THAT(host.lines, ElementsAre(testing::EndsWith("ist nicht im UUID-Format: Falsche Laenge")));
}

}  // namespace
}  // namespace tavo::zeb2
