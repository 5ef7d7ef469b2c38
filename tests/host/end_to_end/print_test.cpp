/*
 * Prints example returns and compares the text extracted from the PDFs with what a reader should
 * find there. `printToFile` goes through check and print and leaves files in the workspace;
 * `textOf` reads and prints without a check, takes the PDF from memory and returns its text. Both
 * use the engine of the fixture, which collects PDFs over all calls within one test. Requests are
 * mostly made by replacing pieces of an example, so the tests rely on its exact spelling.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class Print : public PluginTest {
protected:
    iface::ResultCode printToFile(std::string xml, const std::string& name) {
        Request request(std::move(xml), {.pdfOutput = PdfOutput::File, .pdfPath = workspace.path(name)});
        Results results;
        return host.checkAndPrint(request, definitions, results, engine).code;
    }

    /// The text of the one block's PDF, printed without a check.
    std::string textOf(std::string xml, HeaderValues header = {}) {
        // Overrides what the caller passed, since the text is taken from the PDFs the engine holds
        // in memory.
        header.pdfOutput = PdfOutput::Memory;
        Request request(std::move(xml), std::move(header));
        // EXPECT rather than ASSERT: an ASSERT returns without a value and cannot stand in a
        // function that returns a string.
        EXPECT_EQ(host.read(request).code, TAVO_OK);
        EXPECT_EQ(host.print(request, definitions, engine).code, TAVO_OK) << log.str();
        // A test may call this more than once and the engine keeps the earlier PDFs, so the latest
        // is the last one.
        return workspace.textOfPdf(workspace.write("printed.pdf", engine.pdfs().at(engine.pdfs().size() - 1).bytes));
    }

    PrintEngine engine;
};

TEST_F(Print, WritesOnePdfForEachBlockWithThatBlockOnly) {
    ASSERT_EQ(printToFile(example("several-employers"), "return.pdf"), TAVO_OK);
    // The number goes before the extension: three blocks turn return.pdf into return_1.pdf to
    // return_3.pdf.
    ASSERT_THAT(workspace.names(), ElementsAre("return_1.pdf", "return_2.pdf", "return_3.pdf"));
    EXPECT_EQ(log.str(), "");

    const std::string first = workspace.textOfPdf(workspace.path("return_1.pdf"));
    // A line feed at the end of an expected text pins the value as the last thing on its line, so
    // that box 86 with 12 is not met by 120.
    for (const char* expected :
         {"Lohnsteuer-Anmeldung 2017", "Beträge in Euro", "Anmeldungszeitraum März 2017", "Finanzamt 9123 (Bayern)",
          "Steuernummer 123/456/78902", "Zahl der Arbeitnehmer 86 12\n", "Lohnbüro Beispiel GmbH",
          "Schreinerei Muster KG", "Summe der einzubehaltenden Lohnsteuer 42 1.234,50\n", "Gesamtbetrag 83 1.506,65\n",
          "Seite 1 von 1", "/Kiwo_2017 43.2.4", "FürIhreUnterlagen"}) {
        EXPECT_THAT(first, HasSubstr(expected));
    }
    // A leftover "${" would be a placeholder of the template that got no value.
    for (const char* unexpected : {"${", "Berichtigte", "Kindergeld", "Testfall", "Vorschau"}) {
        EXPECT_THAT(first, Not(HasSubstr(unexpected)));
    }

    const std::string second = workspace.textOfPdf(workspace.path("return_2.pdf"));
    for (const char* expected :
         {"Steuernummer 123/456/78914", "Berichtigte Anmeldung 10 1 (= Ja)\n", "Verbleiben 48 -123,45\n",
          "Israelitische Bekenntnissteuer 64 -9,87\n", "abgetreten. 29 1 (= Ja)\n",
          "Ergänzende Angaben zur Steueranmeldung Erstattung nach Korrektur der Abrechnung für Februar\n"}) {
        EXPECT_THAT(second, HasSubstr(expected));
    }
    // These belong to the first block, 78902 being the end of its tax number. Finding one here
    // would mean that values leak from block to block.
    for (const char* unexpected : {"${", "78902", "Schreinerei", "1.234,50", "Evangelische"}) {
        EXPECT_THAT(second, Not(HasSubstr(unexpected)));
    }
    EXPECT_THAT(workspace.textOfPdf(workspace.path("return_3.pdf")), Not(HasSubstr("Berichtigte")));
}

TEST_F(Print, ShowsWhatTheHeaderSays) {
    // The time 20170410143005 is year, month, day, hour, minute and second run together, and comes
    // out as 10.04.2017 / 14:30:05.
    const std::string text = textOf(example("march-2017"), {.testCase = true,
                                                            .transmissionTime = "20170410143005",
                                                            .hashcode = "0123abcd",
                                                            .preview = true,
                                                            .footer = "Beispiel-Lohn 4.2"});
    for (const char* expected : {"*** Testfall ***", "*** Vorschau ***", "--Vorschau-Vorschau-Vorschau--",
                                 "Sendedatum: 10.04.2017 / 14:30:05 Uhr", "0123abcd", "Beispiel-Lohn 4.2"}) {
        EXPECT_THAT(text, HasSubstr(expected));
    }
    // Without a signature the text has neither the copy mark for the user's own records, which the
    // first test finds, nor the preview mark.
    EXPECT_THAT(textOf(example("march-2017"), {.isSigned = false}), Not(ContainsRegex("Unterlagen|Vorschau")));
}

TEST_F(Print, PrintsValuesAsTheyAre) {
    // The name looks like a placeholder of the template and has a backslash and a parenthesis,
    // which are special in PDF strings, and letters outside Latin-1. All must be printed
    // literally; only the XML entity is resolved.
    const std::string xml = replaced(example("march-2017"), "Schreinerei Muster KG", "${k_seite} \\(€ŠšŽžŒœŸ) &amp; ß");
    // Blanks around the office number must neither be printed nor keep the office from being
    // recognised.
    EXPECT_THAT(textOf(replaced(xml, ">9123<", "> 9123 <")),
                AllOf(HasSubstr("${k_seite} \\(€ŠšŽžŒœŸ) & ß"), HasSubstr("Finanzamt 9123 (Bayern)")));
}

TEST_F(Print, KeepsAMinusSignWithItsNumberWhenItWraps) {
    std::string reason = "Saldo";
    for (int i = 0; i < 12; ++i) {
        // Twelve amounts of 14 characters after "Saldo" make 173 characters, too many for one
        // line. A break after the hyphen would leave " -" at a line end, which the second matcher
        // forbids.
        reason += " -1.234.567,89";
    }
    const std::string boxes = "<Kz23_Begruendung>" + reason + "</Kz23_Begruendung><Kz86>";
    EXPECT_THAT(textOf(replaced(example("march-2017"), "<Kz86>", boxes)),
                AllOf(HasSubstr("Saldo -1.234.567,89"), Not(HasSubstr(" -\n"))));
}

TEST_F(Print, CarriesAllRowsWithTheLongestValuesOverTwoPages) {
    // This is the order in which the rows are expected on paper, not a numeric one; the search
    // below depends on it.
    const std::vector<std::string> amounts{"42", "41", "44", "43", "33", "48", "49", "47", "61", "62", "67",
                                           "73", "63", "64", "70", "66", "65", "74", "68", "72", "78", "83"};
    std::string boxes =
        "<Kz29>1</Kz29><Kz26>1</Kz26><Kz23>1</Kz23><Kz23_Begruendung>" + std::string(180, 'Q') + "</Kz23_Begruendung>";
    for (const std::string& box : amounts) {
        boxes.append("<Kz").append(box).append(">-99999999999.99</Kz").append(box).append(">");
    }
    std::string xml = replaced(example("march-2017"), "Schreinerei Muster KG", std::string(50, 'Q'));
    xml = replaced(replaced(xml, "Weiß", std::string(60, 'Q')), "Erika", std::string(30, 'Q'));
    // Everything from box 42 to the end of the return gives way to the boxes built above, so none
    // of the example's own is left there twice.
    const std::size_t start = xml.find("<Kz42>");
    const std::string text = textOf(xml.replace(start, xml.find("</Lohnsteueranmeldung>") - start, boxes));

    std::size_t position = 0;
    for (const std::string& box : amounts) {
        // Each search starts at the previous hit, so a row that is printed but stands too early is
        // not found.
        position = text.find(box + " -99.999.999.999,99\n", position);
        ASSERT_NE(position, std::string::npos) << box << " is missing or out of order:\n" << text;
    }
    // The long texts consist of Q alone, so the count of 320 shows that none was cut off, however
    // they were wrapped.
    EXPECT_EQ(std::ranges::count(text, 'Q'), 180 + 50 + 60 + 30);
    EXPECT_THAT(text, ContainsRegex("29 1.*26 1.*23 1"));
    EXPECT_THAT(text, ContainsRegex("Seite 1 von 2.*Seite 2 von 2.*Steuernummer 123/456/78902.*Ende des Ausdrucks"));
    // The pattern above has shown that the closing line exists; equal first and last positions
    // show that it is there just once.
    EXPECT_EQ(text.find("Ende des Ausdrucks"), text.rfind("Ende des Ausdrucks"));
}

TEST_F(Print, WritesNothingWhenTheCheckFails) {
    EXPECT_EQ(printToFile(example("mistakes"), "return.pdf"), TAVO_GLOBAL_PRUEF_FEHLER);
    // A sound return fails as well when the target folder does not exist, and the folder is not
    // created for it.
    EXPECT_EQ(printToFile(example("march-2017"), "missing/return.pdf"), TAVO_PRINT_UNGUELTIGER_DATEI_PFAD);
    EXPECT_THAT(workspace.names(), ElementsAre());
}

TEST_F(Print, NeverLetsATicketChooseTheFolder) {
    // The ticket is itself a path into the workspace, so a file written under it would show up in
    // `names()` below.
    const std::string ticket = workspace.path("escaped");
    const std::string xml = replaced(example("several-employers"), "Ticket>1<", "Ticket>" + ticket + '<');

    // The file path consists of nothing but the ticket's placeholder, which leaves the ticket to
    // decide the whole path.
    Request toFiles(xml, {.pdfOutput = PdfOutput::File, .pdfPath = "%t"});
    ASSERT_EQ(host.read(toFiles).code, TAVO_OK);
    EXPECT_EQ(host.print(toFiles, definitions, engine).code, TAVO_GLOBAL_UNKNOWN);

    Request toMemory(xml, {.pdfOutput = PdfOutput::Memory});
    ASSERT_EQ(host.read(toMemory).code, TAVO_OK);
    EXPECT_EQ(host.print(toMemory, definitions, engine).code, TAVO_OK);
    // One PDF for each of the three blocks; the refused print to files has added none to the
    // shared engine. In memory the ticket is just a name and is kept unchanged.
    ASSERT_EQ(engine.pdfs().size(), 3);
    EXPECT_EQ(engine.pdfs().front().name, ticket);
    EXPECT_THAT(workspace.names(), ElementsAre());
}

}  // namespace
}  // namespace tavo::standin::test
