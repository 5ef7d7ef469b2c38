#include <filesystem>
#include <fstream>

#include "host/api/factories.h"
#include "tavozeb2/steps/request/anreichern_empfaenger.h"
#include "tavozeb2/steps/request/check_max_num_sammeldaten.h"
#include "tavozeb2/steps/request/check_nutzdaten_tickets.h"
#include "tavozeb2/steps/request/check_print_write_access.h"
#include "tavozeb2/steps/request/check_sammeldaten.h"
#include "tavozeb2/steps/request/loop_nutzdaten.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using RequestSteps = FrameTest;

CheckMaxNumSammeldaten atMost(const char* blocks, ResultCode blockCode = TAVO_OK) {
    return {DataProcessingInfo(iface::TextPairs{{"allowMultipleData", blocks}}), blockCode};
}

CheckSammeldaten noComparisons() {
    return CheckSammeldaten(std::make_unique<NutzdatenComparisons>(""));
}

TEST_F(RequestSteps, NeedBlocks) {
    EXPECT_EQ(run(atMost("1")), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(run(noComparisons()), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_EQ(run(AnreichernEmpfaenger()), TAVO_GLOBAL_INTERNER_FEHLER);
}

TEST_F(RequestSteps, RefuseTheListOfAnotherPlugIn) {
    struct ForeignList : iface::INutzdaten {
        void dump() const override {}
    };
    request.nutzdaten = std::make_unique<ForeignList>();
    header.pdfAusgabe = true;

    EXPECT_EQ(run(AnreichernEmpfaenger()), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_EQ(run(atMost("1")), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_EQ(run(noComparisons()), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_EQ(run(LoopNutzdaten(nullptr)), TAVO_GLOBAL_ILLEGAL_STATE);
    EXPECT_THAT(host.errors, ElementsAre("Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor"));
}

TEST_F(RequestSteps, LimitTheNumberOfBlocks) {
    for (const char* ticket : {"A", "B", "C"}) {
        addBlock(ticket);
    }
    EXPECT_EQ(run(atMost("3")), TAVO_OK);
    EXPECT_EQ(run(atMost("4294967295")), TAVO_OK);
    EXPECT_EQ(run(atMost("1", TAVO_IO_FEHLER)), TAVO_IO_READER_MEHRFACHE_NUTZDATENBLOCK_ELEMENTE);
    EXPECT_EQ(run(atMost("2")), TAVO_IO_READER_ZU_VIELE_NUTZDATENBLOCK_ELEMENTE);
    EXPECT_EQ(run(atMost("2", TAVO_IO_FEHLER)), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(results.meldungen, ElementsAre("C 610301001"));
}

TEST_F(RequestSteps, SeveralTicketsMustBeUniqueAndFitForFileNames) {
    ZEBDaten& one = addBlock("a/b");
    EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_OK);

    ZEBDaten& other = addBlock("A");
    one.setNutzdatenTicket("A");
    EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_GLOBAL_NUTZDATENTICKETS_NICHT_EINDEUTIG);
    EXPECT_THAT(host.errors, ElementsAre("Nutzdatenticket A kommt mehrfach vor"));

    other.setNutzdatenTicket("a");
    EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_OK);
    for (const char forbidden : std::string_view("<>?\":|\\/*")) {
        other.setNutzdatenTicket({'x', forbidden});
        EXPECT_EQ(run(CheckNutzdatenTickets()), TAVO_IO_READER_FORMALE_FEHLER) << forbidden;
    }
}

TEST_F(RequestSteps, TheHeaderGetsTheLandOfTheFirstReceiver) {
    const struct {
        const char* kind;
        const char* empfaenger;
        const char* land;
    } cases[] = {
        {"F", "9123", "BY"},
        {" F\n", " 1101 ", "BE"},
        {"L", "HH", "HH"},
    };
    ZEBDaten& block = addBlock();
    addBlock("T2", "L", "SL");
    for (const auto& c : cases) {
        block.setEmpfaengerId(c.kind);
        block.setEmpfaenger(c.empfaenger);
        EXPECT_EQ(run(AnreichernEmpfaenger()), TAVO_OK);
        EXPECT_EQ(header.empfaengerId, "L");
        EXPECT_EQ(header.empfaenger, c.land) << c.empfaenger;
    }
}

TEST_F(RequestSteps, AnOfficeOfAnUnknownLandDoesNotReachTheHeader) {
    Empfaenger known{"F", "9123"};
    EXPECT_EQ(setEmpfaengerAlsLand(request, known, defdaten), TAVO_OK);
    EXPECT_EQ(known.kind + known.text, "LBY");

    Empfaenger unknown{"F", "7701"};
    EXPECT_EQ(setEmpfaengerAlsLand(request, unknown, defdaten), TAVO_GLOBAL_BUFANR_UNBEKANNT);
    EXPECT_EQ(unknown.kind + unknown.text, "");
    EXPECT_EQ(header.empfaenger, "BY");

    ZEBDaten& block = addBlock();
    for (const char* office : {"7701", "x"}) {
        block.setEmpfaenger(office);
        EXPECT_EQ(run(AnreichernEmpfaenger()), TAVO_GLOBAL_BUFANR_UNBEKANNT) << office;
        EXPECT_EQ(header.empfaenger, "BY");
    }
}

class WriteAccess : public FrameTest {
protected:
    WriteAccess() {
        header.pdfAusgabe = true;
        header.pdfBaseName = "/out/case.pdf";
        addBlock("T1");
    }
};

TEST_F(WriteAccess, IsTestedOnlyForFileOutput) {
    host.offersFileSystem = false;
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_GLOBAL_INTERNER_FEHLER);
    iface::installFactories({});
    EXPECT_EQ(checkPdfWritableIfRequested(host, header, {}), TAVO_GLOBAL_INTERNER_FEHLER);

    header.pdfInMemory = true;
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_OK);
    header.pdfAusgabe = header.pdfInMemory = false;
    EXPECT_EQ(checkPdfWritableIfRequested(host, header, {}), TAVO_OK);
}

TEST_F(WriteAccess, CreatesEachNewFileAndRemovesItAgain) {
    ZEBDaten& second = addBlock("T2");
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_OK);
    EXPECT_THAT(host.createdFiles, ElementsAre("/out/case_T1.pdf", "/out/case_T2.pdf"));
    EXPECT_THAT(host.files, IsEmpty());

    host.lockedPaths = {"/out/case_T2.pdf"};
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.errors, ElementsAre("PDF-Datei fuer Ausdruck kann nicht angelegt werden: /out/case_T2.pdf"));

    second.setNutzdatenTicket("..");
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_GLOBAL_INTERNER_FEHLER);
    EXPECT_THAT(host.errors, ElementsAre("Vollstaendiger PDF-Dateiname kann nicht bestimmt werden"));
}

TEST_F(WriteAccess, OpensAnExistingFileWithoutChangingIt) {
    const std::string path = header.pdfBaseName = testing::TempDir() + "write_access_" + std::to_string(getpid());
    host.files[path];
    std::ofstream(path) << "old";
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_OK);
    EXPECT_EQ(std::filesystem::file_size(path), 3U);

    host.lockedPaths = {path};
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);

    host.lockedPaths.clear();
    std::filesystem::remove(path);
    EXPECT_EQ(run(CheckPrintWriteAccess()), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(host.errors, ElementsAre("PDF-Datei fuer Ausdruck kann nicht beschrieben werden: " + path));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace tavo::zeb2
