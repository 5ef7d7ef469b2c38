/*
 * Checks the collection that takes in the plug-in's errors, hints and messages and gives them back
 * through `findings()`. Most tests add findings by several routes, flatten them with `linesOf` and
 * compare the lines with what went in, in the order of delivery. The others look at the time that
 * adding takes with a hostile text, and at how a list behaves when its collection grows.
 */
#include "host/standin/results.h"

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/repeated.h"
#include "util/result_codes.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;

/// "ticket|kind|id|rule|field|text" of each finding.
std::vector<std::string> linesOf(const Results& results) {
    std::vector<std::string> lines;
    for (const Finding& finding : results.findings()) {
        lines.push_back(finding.ticket + '|' + std::string(nameOf(finding.kind)) + '|' + finding.id + '|' +
                        finding.rule + '|' + finding.field + '|' + finding.text);
    }
    return lines;
}

TEST(Results, GiveBackEachTextAsItWasGiven) {
    const std::string path = "/A[1]/B[1]";
    const std::string longTicket(100'000, 't');
    // The texts hold their field once, twice, overlapping itself, next to a "$", without one, or
    // not at all. However a text is stored, it must come back letter for letter.
    const struct {
        std::string field;
        std::string text;
    } cases[] = {
        {path, "Das Feld '$/Varnek[1]/Nutzdatenblock[2]" + path + "$' ist leer."},
        {path, "Feld $/V[1]" + path + "$ und $/V[1]" + path + "$, beide"},
        {path, path + "$"},
        {path, "$" + path},
        {path, "Der Kontext '" + path + "' ist leer."},
        {path, "ohne Feld"},
        {path, ""},
        {"", "$ohne$ Feld"},
        {"$/A$", "Feld $/A$ mit $"},
        {"/A[1]", "/A[1]/A[1]$/A[1]$/A[1]"},
        {"/A[1]/A[1]", "/A[1]/A[1]/A[1]$"},
        {"/A[1]", "$$$$/A[1]$$"},
    };
    Results results;
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        results.addFehlerDirekt("1", c.field, "", "", "", {}, "", "", "regel", "4711", c.text);
        expected.push_back("1|error|4711|regel|" + c.field + '|' + c.text);
        // Each text goes in a second time through an entry, as a hint with a very long ticket, so
        // both routes must give the same text.
        const std::unique_ptr<iface::IResultEntry> entry = results.createResult();
        entry->setNutzdatenTicket(longTicket);
        entry->setFeldId(c.field);
        entry->setRegelId("hinweis");
        entry->setRegelname("regel");
        entry->setText(c.text);
        results.addHinweis(*entry);
        expected.push_back(longTicket + "|hint|hinweis|regel|" + c.field + '|' + c.text);
    }
    EXPECT_EQ(linesOf(results), expected);
}

TEST(Results, FindTheFieldInATextInATimeOfTheirLengths) {
    // Each "$" follows a run of what the field begins with.
    const std::string field = std::string(200'000, 'a') + 'b';
    const std::string text = repeated(std::string(200'000, 'a') + std::string(200'000, '$'), 10);
    Results results;
    const auto start = std::chrono::steady_clock::now();
    results.addFehlerDirekt("1", field, "", "", "", {}, "", "", "", "1", text);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(results.findings()[0].text, text);
}

TEST(Results, KeepEachKindOfFindingInTheOrderOfDelivery) {
    Results results;
    results.addMeldung("2", 80, "Eine Meldung");
    // An error added by its code alone gets the code as its id and the code's name as its text.
    results.addFehlercode("3", TAVO_GLOBAL_BUFANR_UNBEKANNT);
    const std::unique_ptr<iface::IResultEntry> entry = results.createResult();
    entry->setNutzdatenTicket("1");
    entry->setRegelId("150085066");
    EXPECT_EQ(entry->getRegelId(), "150085066");
    results.addFehler(*entry);
    // The collection holds a copy: what changes the entry afterwards changes no finding.
    entry->setRegelId("anders");
    entry->setText("anders");
    // The same entry is used again after its change: the hint shows "anders" twice, while the
    // earlier error keeps its id and its empty text.
    results.addHinweis(*entry);
    const std::string code = std::to_string(TAVO_GLOBAL_BUFANR_UNBEKANNT);
    EXPECT_THAT(linesOf(results),
                ElementsAre("2|message|80|||Eine Meldung",
                            "3|error|" + code + "|||" + std::string(util::resultCodeName(TAVO_GLOBAL_BUFANR_UNBEKANNT)),
                            "1|error|150085066|||", "1|hint|anders|||anders"));
}

TEST(Results, ShowLaterFindingsThroughAListTakenEarlierAndKeepThemWhenMoved) {
    Results results;
    // The list is taken while the collection is empty, and yet it has to show what is added later.
    const FindingList list = results.findings();
    EXPECT_TRUE(list.empty());
    for (int n = 0; n < 5'000; ++n) {
        results.addMeldung(std::to_string(n % 7), n, "Meldung " + std::to_string(n % 3));
    }
    ASSERT_EQ(list.size(), 5'000U);
    // 4999 is 7 times 714 plus 1 and also 3 times 1666 plus 1, hence ticket "1" and "Meldung 1".
    EXPECT_EQ(list[4'999].ticket, "1");
    EXPECT_EQ(list[4'999].text, "Meldung 1");
    const std::vector<std::string> before = linesOf(results);
    Results moved = std::move(results);
    EXPECT_EQ(linesOf(moved), before);
    EXPECT_TRUE(FindingList().empty());
}

}  // namespace
}  // namespace tavo::standin::test
