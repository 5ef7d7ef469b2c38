/*
 * Runs whole requests through the plug-in and compares the result code, the findings, the log and
 * the receiver with what the input should give. Most tests go through check(), which empties the
 * collected results, runs the host and keeps the receiver, so that findings() and receiver speak
 * of the latest call. Many inputs are an example file with a piece of text replaced, so that a
 * known change explains the answer. The last tests bring their own request or result collection,
 * to change the XML between reads or to throw into the plug-in.
 */
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Check : public PluginTest {
protected:
    iface::ResultCode check(std::string xml, HeaderValues header = {}) {
        Request request(std::move(xml), std::move(header));
        results = {};
        const Outcome outcome = host.check(request, definitions, results);
        // The request ends with this method, so the receiver is copied out for the tests to look
        // at afterwards.
        receiver = request.getTransferHeader().receiver();
        return outcome.code;
    }

    /// "ticket kind id" of each finding.
    std::vector<std::string> findings() const {
        std::vector<std::string> lines;
        for (const Finding& finding : results.findings()) {
            lines.push_back(finding.ticket + ' ' + std::string(nameOf(finding.kind)) + ' ' + finding.id);
        }
        return lines;
    }

    // The first four digits also stand alone as the receiver and have to change with the number:
    // 5101012345670 puts 5101 in place of 9123.
    static std::string withTaxNumber(const std::string& number) {
        const std::string xml = replaced(example("march-2017"), "9123045678902", number);
        return replaced(xml, ">9123<", '>' + number.substr(0, 4) + '<');
    }

    Results results;
    Receiver receiver;
};

TEST_F(Check, PassesSoundReturnsWithoutAWord) {
    for (const char* name : {"march-2017", "several-employers"}) {
        EXPECT_EQ(check(example(name)), TAVO_OK) << name;
        EXPECT_THAT(findings(), ElementsAre());
        EXPECT_EQ(receiver.id + receiver.value, "LBY");
    }
    EXPECT_EQ(log.str(), "");
}

TEST_F(Check, ReportsEachMistakeWithItsRuleAndField) {
    EXPECT_EQ(check(example("mistakes")), TAVO_GLOBAL_PRUEF_FEHLER);
    // Asserted rather than expected, because the lines below read the second finding and need it
    // to exist.
    ASSERT_THAT(findings(), ElementsAre("1 error ungueltigeSteuernummer", "1 error 150085066", "1 error 150085067",
                                        "1 error 150085079"));
    const Finding sum = results.findings()[1];
    EXPECT_EQ(sum.rule, "/Anmeldungssteuern/Steuerfall/Lohnsteueranmeldung/Kiwo_Kz48_Summenplausi");
    EXPECT_EQ(sum.field, "/Anmeldungssteuern[1]/Steuerfall[1]/Lohnsteueranmeldung[1]/Kz48[1]");
    EXPECT_THAT(sum.text, HasSubstr("stimmt rechnerisch nicht"));
}

TEST_F(Check, NamesTheBlockOfAFinding) {
    const std::string xml = replaced(example("several-employers"), "<Kz83>-140.10", "<Kz83>-140.11");
    // The two changes show up under different tickets, 2 and 3, so a finding given to the wrong
    // block fails the comparison.
    EXPECT_EQ(check(replaced(xml, ">9201<", ">9202<")), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(findings(), ElementsAre("2 error 150085067", "3 message 80"));
}

TEST_F(Check, JudgesTaxNumbersByTheMethodOfTheirLand) {
    const std::pair<std::string, const char*> valid[] = {
        {"9123045678902", "BY"}, {"5101012345670", "NW"}, {"2701012345677", "RP"}, {"2801012345674", "BW"}};
    for (auto [number, land] : valid) {
        EXPECT_EQ(check(withTaxNumber(number)), TAVO_OK) << number;
        EXPECT_EQ(receiver.value, land);
        // Breaks the check digit: 9123045678902 becomes 9123045678903. The number is a copy, so
        // the table stays as it is, and no entry ends in 9, which would turn into a colon.
        ++number.back();
        EXPECT_EQ(check(withTaxNumber(number)), TAVO_GLOBAL_PRUEF_FEHLER) << number;
    }
    // Both check digits are right, but Bayern has no district 999.
    EXPECT_EQ(check(withTaxNumber("9123099812347")), TAVO_OK);
    EXPECT_EQ(check(withTaxNumber("9123099912342")), TAVO_GLOBAL_PRUEF_FEHLER);
    // An unknown office number, here 9199, has a code of its own and does not count as a failed
    // check.
    EXPECT_EQ(check(withTaxNumber("9199045678902")), TAVO_GLOBAL_BUFANR_UNBEKANNT);
}

TEST_F(Check, TakesAReceiverWithBlanksAroundIt) {
    EXPECT_EQ(check(replaced(example("march-2017"), ">9123<", "> 9123\n<")), TAVO_OK);
    EXPECT_EQ(receiver.value, "BY");
}

TEST_F(Check, RunsTheRulesThatTheHeaderAsksForAtTheTestDate) {
    settings.testDate = "20170315120000";
    const std::string wrongTotal = replaced(example("march-2017"), "1506.65", "1.00");

    EXPECT_EQ(check(wrongTotal, {.testCase = true}), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(findings(), ElementsAre("1 error 150085067"));

    // The same wrong total is an error under the default rules and a hint under the Period rules.
    // With All both appear, and the error decides the code.
    EXPECT_EQ(check(wrongTotal, {.rules = RuleKind::Period, .testCase = true}), TAVO_GLOBAL_HINWEISE);
    EXPECT_THAT(findings(), ElementsAre("1 hint 150085078"));

    EXPECT_EQ(check(wrongTotal, {.rules = RuleKind::All, .testCase = true}), TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_THAT(findings(), testing::UnorderedElementsAre("1 error 150085067", "1 hint 150085078"));

    // Same document and test date, but without the test case mark in the header.
    EXPECT_EQ(check(wrongTotal), TAVO_GLOBAL_ECHTFALL_NICHT_ERLAUBT);
}

TEST_F(Check, AnswersAnUnreadableRequestWithItsCodeAndLogsTheCause) {
    // From nothing at all, through a document cut off after 900 characters and a foreign root
    // element, to the right outer elements around empty content.
    const std::pair<std::string, ResultCode> cases[] = {
        {"", TAVO_IO_PARSE_FEHLER},
        {example("march-2017").substr(0, 900), TAVO_IO_PARSE_FEHLER},
        {"<Varnek/>", TAVO_IO_DATENTEILNOTFOUND},
        {"<Varnek><DatenTeil><Nutzdatenblock><Nutzdaten/></Nutzdatenblock></DatenTeil></Varnek>", TAVO_GLOBAL_UNKNOWN},
    };
    for (const auto& [xml, code] : cases) {
        // Emptied for each case, so that the error of an earlier one cannot satisfy the search
        // below.
        log.str("");
        EXPECT_EQ(check(xml), code) << xml;
        EXPECT_THAT(log.str(), HasSubstr("[error] ")) << xml;
    }
}

/// A request whose XML the host changes between two reads.
struct RewrittenRequest : Request {
    // The base class gets no text, because getXml() answers from the member that the test
    // rewrites.
    explicit RewrittenRequest(std::string text) : Request({}, {.pdfOutput = PdfOutput::Memory}), xml(std::move(text)) {}
    std::string_view getXml() const override { return xml; }

    std::string xml;
};

TEST_F(Check, KeepsNothingOfAnEarlierReadWhenTheNextFails) {
    RewrittenRequest neverRead(example("march-2017"));
    RewrittenRequest readAgain(example("march-2017"));
    ASSERT_EQ(host.read(readAgain).code, TAVO_OK);
    // Damages one closing tag, so that the second read fails on a request that already holds the
    // blocks of the first.
    readAgain.xml = replaced(readAgain.xml, "</Kz09>", "</Kz9>");
    ASSERT_EQ(host.read(readAgain).code, TAVO_IO_PARSE_FEHLER);

    // After a failed read, a request must behave just like one that was never read: no processing,
    // no print, no receiver.
    for (RewrittenRequest* request : {&neverRead, &readAgain}) {
        SCOPED_TRACE(request == &neverRead ? "never read" : "read again");
        Results results;
        PrintEngine engine;
        EXPECT_EQ(host.process(*request, definitions, results).code, TAVO_GLOBAL_ILLEGAL_STATE);
        EXPECT_EQ(host.print(*request, definitions, engine).code, TAVO_GLOBAL_UNKNOWN);
        EXPECT_EQ(request->getTransferHeader().receiver().value, "");
        EXPECT_EQ(engine.pdfs().size(), 0U);
    }
}

TEST_F(Check, ReportsAnExceptionThatLeavesThePlugIn) {
    struct Failing : Results {
        void addMeldung(std::string_view /*ticket*/, int /*number*/, std::string_view /*text*/) override {
            throw std::length_error("no room");
        }
    } failing;
    // The other manufacturer number gives the plug-in a message to add, and adding it is what
    // throws.
    Request request(example("march-2017"), {.manufacturerId = "54321"});

    const Outcome outcome = host.check(request, definitions, failing);
    EXPECT_EQ(outcome.code, TAVO_GLOBAL_UNKNOWN);
    // The exception ends inside the host, which hands its text back in the outcome.
    EXPECT_EQ(outcome.exception, "no room");
    EXPECT_THAT(log.str(), HasSubstr("no room"));
}

}  // namespace
}  // namespace tavo::standin::test
