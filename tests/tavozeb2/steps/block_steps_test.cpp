/*
 * Runs single steps on blocks built in memory and compares the result code, the host's log and the
 * recorded messages. A test adds a block, fills its header or values and passes it with a step to
 * run(). The log holds only what the latest run wrote, whereas results.meldungen grows through the
 * whole test, so message expectations cover all runs up to that point. Several steps report a
 * problem in the log and still return TAVO_OK, which is why the code alone is not enough.
 */
#include <memory>

#include "tavozeb2/steps/block/anreichern_kennzahl09.h"
#include "tavozeb2/steps/block/check_content.h"
#include "tavozeb2/steps/block/check_eingefuegt_kennzeichen.h"
#include "tavozeb2/steps/block/check_empfaenger.h"
#include "tavozeb2/steps/block/check_ndh_zusatz_info.h"
#include "tavozeb2/steps/block/check_st_nr.h"
#include "tests/support/sample_datenart.h"
#include "tests/tavozeb2/faulty_metadata.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using BlockSteps = FrameTest;

TEST_F(BlockSteps, ContentIsTrimmedAndLookedUpInAList) {
    // Comma, colon and semicolon all separate entries of the list. Given a number and a text, the
    // step records a message and returns TAVO_GLOBAL_PRUEF_FEHLER; given a result code, as further
    // down, it returns that code and logs the allowed entries instead.
    CheckContent check("art", &ZEBDaten::getArt, "A,B:C;", 150, "Falsch.");
    ZEBDaten& block = addBlock();
    for (const char* art : {"A", " B\n", "C", ""}) {
        block.setArt(art);
        EXPECT_EQ(run(check, block), TAVO_OK) << art;
    }
    // Only surrounding white space is forgiven, not case: "a" does not match "A".
    block.setArt("a");
    EXPECT_EQ(run(check, block), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(run(CheckContent("art", &ZEBDaten::getArt, "A,B,C", TAVO_IO_FEHLER), block), TAVO_IO_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("\"art\" ist nicht A, B oder C"));
    EXPECT_THAT(results.meldungen, ElementsAre("T1 150 Falsch."));
}

TEST_F(BlockSteps, AZusatzInfoMustNotBeginWithAShebang) {
    ZEBDaten& block = addBlock();
    // The check looks at the very start of each entry without trimming, so " #!" passes. Entries
    // add up on the block, and the last run finds the one bad entry behind four good ones.
    for (const char* info : {"", "#", "#?", " #!"}) {
        block.addZusatzInfo(info);
    }
    EXPECT_EQ(run(CheckNdhZusatzInfo(), block), TAVO_OK);
    block.addZusatzInfo("#!");
    EXPECT_EQ(run(CheckNdhZusatzInfo(), block), TAVO_IO_PARSE_FEHLER);
}

TEST_F(BlockSteps, EveryInsertedFieldIsNamedAndUnknownOnesOnlyWarn) {
    using rules::test::sample::text;
    static constexpr rules::MetaContainerDefinition container[] = {{"/A"}};
    // The last member is the mark under test: J and P are refused, E is not.
    static constexpr rules::MetaFeldDefinition felder[] = {
        {0, "E", "/A/E", text, "E"}, {1, "J", "/A/J", text, "J"}, {2, "P", "/A/P", text, "P"}};
    const rules::MetaDatenartVZApp meta(rules::test::sample::datenart, felder, container);
    ZEBDaten& block = addBlock();

    block.addWert(first("/A/E"), "1");
    block.addWert(first("/A/X"), "1");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta), block), TAVO_OK);
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Unbekanntes Feld \"/A/X\" - Meta-Informationen nicht gefunden")));

    // Two offending fields give two errors, so the search goes on after the first and returns its
    // code at the end.
    block.addWert(first("/A/J"), "1");
    block.addWert(first("/A/P"), "1");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta), block), TAVO_IO_READER_UNERWARTETE_ELEMENTE);
    EXPECT_THAT(host.errors,
                ElementsAre(R"(Nutzdaten enthalten das Feld "/A/J" mit dem Eingefuegt-Kennzeichen "J" oder "P")",
                            testing::HasSubstr("/A/P")));
}

TEST_F(BlockSteps, FailingMetadataEndTheSearchForInsertedFields) {
    FaultyDatenart meta;
    meta.failLookups(std::runtime_error("kaputt"));
    ZEBDaten& block = addBlock();
    block.addWert(first("/A"), "1");
    // The second value would fail as well. The single log line shows that the step stops at the
    // first failing lookup.
    block.addWert(first("/B"), "1");
    EXPECT_EQ(run(CheckEingefuegtKennzeichen(meta), block), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.lines,
                ElementsAre(R"(4 Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu "/A" : kaputt)"));
}

TEST_F(BlockSteps, TheSearchForInsertedFieldsAsksOnceAPathAndLogsEveryValue) {
    FaultyDatenart meta;
    int lookups = 0;
    meta.beforeLookup = [&lookups] { ++lookups; };
    // Both blocks share this table and the step outlives both rounds, so a path asked about in the
    // first round needs no lookup in the second.
    const auto paths = std::make_shared<FieldPathTable>();
    CheckEingefuegtKennzeichen step(meta);
    for (int round = 0; round < 2; ++round) {
        ZEBDaten block("/Nutzdaten[1]", paths);
        block.addWert(ZEBIdentifier("/Antrag/X", {1, 1}), "1");
        // This value differs from the one before only in its index, not in its path. It costs no
        // further lookup but still gets its own warning.
        block.addWert(ZEBIdentifier("/Antrag/X", {1, 2}), "1");
        block.addWert(first("/Antrag/Titel"), "1");
        EXPECT_EQ(run(step, block), TAVO_OK);
        EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Unbekanntes Feld \"/Antrag/X\""),
                                            StartsWith("3 Unbekanntes Feld \"/Antrag/X\"")));
    }
    // Six values in two rounds have only two distinct paths, /Antrag/X and /Antrag/Titel.
    EXPECT_EQ(lookups, 2);
}

TEST_F(BlockSteps, TheTaxNumberBeginsWithTheReceivingOffice) {
    // The receiver is compared with the first four characters of the number, both trimmed. "912"
    // therefore fails against "9123", although it is a prefix of the number, but equals the whole
    // of a number "912". Characters are counted, not bytes: "9ä12" has five bytes in UTF-8, and a
    // cut after four bytes would give "9ä1". A blank number and the kind L are not compared.
    const struct {
        const char* kind;
        const char* empfaenger;
        const char* steuernummer;
        ResultCode code;
    } cases[] = {
        {"F", "9123", "9123045678902", TAVO_OK},
        {" F", "9123\n", " 9123045678902", TAVO_OK},
        {"F", "912", "912", TAVO_OK},
        {"F", "9ä12", "9ä12045678902", TAVO_OK},
        {"F", "9123", " ", TAVO_OK},
        {"L", "BY", "9123045678902", TAVO_OK},
        {"F", "912", "9123045678902", TAVO_GLOBAL_PRUEF_FEHLER},
    };
    for (const auto& c : cases) {
        ZEBDaten& block = addBlock("T1", c.kind, c.empfaenger);
        block.addWert(first("/StNr"), c.steuernummer);
        EXPECT_EQ(run(CheckStNr(first("/StNr")), block), c.code) << c.empfaenger << ' ' << c.steuernummer;
    }
    EXPECT_THAT(results.meldungen,
                ElementsAre("T1 80 Die Steuernummer gehört nicht zum Empfaengerfinanzamt im Nutzdatenheader."));
}

TEST_F(BlockSteps, TheReceiverMustSuitTheDataType) {
    constexpr ResultCode wrong = TAVO_GLOBAL_NUTZDATENHEADER_EMPFAENGER_NICHT_KORREKT;
    const std::string wantF =
        "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'F' (fuer Finanzamtsnummer) anzugeben";
    const std::string wantL = "4 Als Empfaenger id im NutzdatenHeader ist der Wert 'L' (fuer Landeskuerzel) anzugeben";
    const std::string noOffice = "4 Empfaenger im NutzdatenHeader enthaelt ungueltige Bundesfinanzamtnummer";
    // An empty valid receiver acts like F. The kind is judged before the receiver itself, so F
    // with "CS" under C is told to use L. X switches the check off and the unknown Z only warns;
    // both accept even "?".
    const struct {
        const char* valid;
        const char* kind;
        const char* empfaenger;
        ResultCode code;
        std::string line;
    } cases[] = {
        {"", " F", "9123 ", TAVO_OK, ""},
        {"F", "L", "BY", wrong, wantF},
        {"F", "F", "9199", TAVO_GLOBAL_BUFANR_UNBEKANNT, noOffice},
        {"F", "F", "9123x", TAVO_GLOBAL_BUFANR_UNBEKANNT, noOffice},
        {"LF", "L", "BY", TAVO_OK, ""},
        {"L", "F", "9123", wrong, wantL},
        {"L", "L", "XX", TAVO_GLOBAL_EWAZ_LANDESKUERZEL_UNBEKANNT,
         "4 Der Empfaenger im NutzdatenHeader enthaelt ein ungueltiges Landeskuerzel"},
        {"C", "L", "CS", TAVO_OK, ""},
        {"C", "F", "CS", wrong, wantL},
        {"O", "L", "OP", TAVO_OK, ""},
        {"O", "L", "CS", wrong, "4 Als Empfaenger im NutzdatenHeader ist der Wert 'OP' anzugeben"},
        {"X", "?", "?", TAVO_OK, "1 Die Pruefung des Elements <Empfaenger> in den Nutzdaten ist deaktiviert"},
        {"Z", "?", "?", TAVO_OK, "3 Interner Fehler: Unbekannter Empfaengertyp im NutzdatenHeader erwartet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.valid) + ' ' + c.kind + ' ' + c.empfaenger);
        CheckEmpfaenger check(DataProcessingInfo(iface::TextPairs{{"validReceiver", c.valid}}));
        EXPECT_EQ(run(check, addBlock("T1", c.kind, c.empfaenger)), c.code);
        // An empty expected line means that nothing was logged at all.
        EXPECT_EQ(host.lines.empty() ? "" : host.lines.front(), c.line);
    }
}

class Kennzahl09 : public FrameTest {
protected:
    static ZEBIdentifier feld(const std::string& path) { return first("/Anmeldungssteuern/Steuerfall/" + path); }

    ResultCode enrich(const char* kz09) {
        // Adding a value under the same identifier replaces the earlier one, so a test can call
        // this repeatedly.
        block.addWert(first("/Kz09"), kz09);
        return run(AnreichernKennzahl09(first("/Kz09")), block);
    }

    std::vector<std::string> filled() const {
        // An absent field reads as empty text here, so these values do not tell absent from empty.
        return {block.getWert(feld("Berater/Name")), block.getWert(feld("Berater/Bezeichnung")),
                block.getWert(feld("Berater/Telefon")), block.getWert(feld("Mandant/Name"))};
    }

    ZEBDaten& block = addBlock();
};

TEST_F(Kennzahl09, NamesTheManufacturerOfTheTransferHeader) {
    // Without a value for the field there is nothing to check.
    EXPECT_EQ(run(AnreichernKennzahl09(first("/Kz09")), block), TAVO_OK);
    EXPECT_EQ(enrich("12345"), TAVO_OK);
    EXPECT_EQ(enrich("54321"), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(enrich("54321*****"), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(enrich("1234ä"), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(results.meldungen,
                ElementsAre(StartsWith("T1 89 Die angegebenen Ident"), StartsWith("T1 89 "), StartsWith("T1 89 ")));

    // These fail on format and are let through with an error in the log, before the manufacturer
    // is compared; otherwise 54321 would be refused as above. The first has seven parts where six
    // are the limit. The second has four characters in five bytes, while "1234ä" has the five
    // characters needed and fails only as the wrong manufacturer.
    for (const char* kz09 : {"54321*a*b*c*d*e*f", "äbcd"}) {
        EXPECT_EQ(enrich(kz09), TAVO_OK) << kz09;
        EXPECT_THAT(host.errors, ElementsAre("Feld fuer Kennzahl 09 ist nicht korrekt formatiert")) << kz09;
    }
    // What is left is the field itself, so none of these runs filled in another one.
    EXPECT_EQ(block.getWerte().size(), 1U);
}

TEST_F(Kennzahl09, FillsTheFieldsThatAreMissing) {
    // The third and fourth parts after the number are joined to one telephone number: "089" and
    // "4711" become "0894711".
    EXPECT_EQ(enrich("12345*Huber*Steuerberater*089*4711*Maier"), TAVO_OK);
    EXPECT_THAT(filled(), ElementsAre("Huber", "Steuerberater", "0894711", "Maier"));
    // The second run finds all four fields present and changes none of them.
    EXPECT_EQ(enrich("12345*a*b*c*d*e"), TAVO_OK);
    EXPECT_THAT(filled(), ElementsAre("Huber", "Steuerberater", "0894711", "Maier"));
}

TEST_F(Kennzahl09, ReplacesAnEmptyValueOnlyForTheMandant) {
    // An empty Berater/Name counts as present and stays empty, while an empty Mandant/Name is
    // overwritten. The two empty parts leave the telephone number as "4711" alone.
    block.addWert(feld("Berater/Name"), "");
    block.addWert(feld("Mandant/Name"), "");
    EXPECT_EQ(enrich("12345*Huber***4711*Maier"), TAVO_OK);
    EXPECT_THAT(filled(), ElementsAre("", "", "4711", "Maier"));
}

}  // namespace
}  // namespace tavo::zeb2
