#include "tavozeb2/print/pdf_file_name.h"

#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using PrintUtils::buildPdfFileName;

using PdfFileName = FrameTest;

TEST_F(PdfFileName, TakesTheTicketWhenThereAreSeveralBlocks) {
    const struct {
        const char* base;
        const char* ticket;
        const char* name;
    } cases[] = {
        {R"(C:\out\case.pdf)", "T1", R"(C:\out\case_T1.pdf)"},
        {"C:/%t/x_%t_y.pdf", "T1", R"(C:\T1\x_T1_y.pdf)"},
        {"case.pdf", "Müller", "case_Müller.pdf"},
        {"/out.d/case", "..1", R"(\out.d\case_..1)"},
        {"out/%t/case.pdf", "..", ""},
        {"%t/case.pdf", "", ""},
        {".%t/case.pdf", ".", ""},
        {"../%t/case_%t.pdf", "", R"(..\\case_.pdf)"},
        {"case.pdf", "../x", ""},
        {"case.pdf", R"(a\b)", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(buildPdfFileName(c.base, c.ticket, /*inMemory=*/false, /*severalBlocks=*/true), c.name);
    }
    EXPECT_THAT(host.lines, IsEmpty());
    EXPECT_EQ(buildPdfFileName("out/%t.pdf", "..", /*inMemory=*/false, /*severalBlocks=*/false), R"(out\%t.pdf)");
}

TEST_F(PdfFileName, InMemoryIsTheTicketAlone) {
    EXPECT_EQ(buildPdfFileName("case.pdf", "a/b", /*inMemory=*/true, /*severalBlocks=*/true), "a/b");
    EXPECT_EQ(buildPdfFileName("case.pdf", "", /*inMemory=*/true, /*severalBlocks=*/false), "Uebertragungsprotokoll");
}

TEST_F(PdfFileName, ReplacesWhatTheFileSystemCannotName) {
    EXPECT_EQ(buildPdfFileName("%t",
                               "ä\xFF"
                               "b\xC3",
                               /*inMemory=*/false, /*severalBlocks=*/true),
              "ä_b_");
    EXPECT_THAT(host.lines, ElementsAre(StartsWith("3 Problem bei der Konvertierung von UTF-8")));
}

}  // namespace
}  // namespace tavo::zeb2
