/*
 * Checks that the plug-in's answers depend on the request alone and that its resources stay
 * bounded: across threads, repeated loading, thousands of requests, and a changed locale and time
 * zone. A request is boiled down to an `Answer`, which compares as a whole, so the tests gather
 * answers under two conditions and expect them to be equal. The thread test must not touch the
 * library before its threads do, and the locale test has to put the process back as it was.
 */
#include <cstddef>
#include <cstdlib>
#include <ctime>
#include <locale>
#include <string>
#include <thread>
#include <vector>

#include <malloc.h>

#include "tests/host/plugin_fixture.h"

namespace tavo::standin::test {
namespace {

/// What a host learns of a request: its code, its receiver, its findings and the text of its PDFs.
struct Answer {
    iface::ResultCode code = TAVO_OK;
    std::string receiver{};
    std::vector<std::string> findings{};
    std::vector<std::string> pdfs{};

    // Compares member by member, so one differing finding or one differing line of a PDF makes two
    // answers unequal.
    bool operator==(const Answer&) const = default;
};

/// Two sound requests, a faulty one and, last, one with a Land whose tax numbers are checked otherwise.
std::vector<std::string> requests() {
    // The order matters to the tests below: index 0 must print one PDF and index 2 must fail its
    // check. The last request changes both the tax number and the office number, 9123 to 5101, so
    // that they still belong together.
    return {example("march-2017"), example("several-employers"), example("mistakes"),
            replaced(replaced(example("march-2017"), "9123045678902", "5101012345670"), ">9123<", ">5101<")};
}

class Lifetime : public PluginTest {
protected:
    /// Checks, and prints in memory when `printing`; only one thread at a time may print.
    Answer answer(const std::string& xml, bool printing) const {
        Request request(xml, {.pdfOutput = PdfOutput::Memory, .pdfPath = "return-%t.pdf"});
        Results results;
        PrintEngine engine;
        Answer answer{.code = printing ? host.checkAndPrint(request, definitions, results, engine).code
                                       : host.check(request, definitions, results).code};
        answer.receiver = request.getTransferHeader().receiver().id + request.getTransferHeader().receiver().value;
        for (const Finding& finding : results.findings()) {
            answer.findings.push_back(finding.ticket + ' ' + finding.id + ' ' + finding.field + ' ' + finding.text);
        }
        for (const Pdf& pdf : engine.pdfs()) {
            // The text is taken from a file, and its name is the same for every PDF. Two threads
            // printing at once would overwrite each other's file.
            answer.pdfs.push_back(pdf.name + ": " + workspace.textOfPdf(workspace.write("answer.pdf", pdf.bytes)));
        }
        return answer;
    }

    std::vector<Answer> printedAnswers() const {
        std::vector<Answer> all;
        for (const std::string& xml : requests()) {
            all.push_back(answer(xml, true));
        }
        return all;
    }
};

TEST_F(Lifetime, ThreadsThatStartAtOnceOnAColdLibraryGetTheAnswersOfOne) {
    constexpr std::size_t threadCount = 8;
    const std::vector<std::string> xml = requests();
    // All slots exist before the first thread starts. Each thread writes only to its own row, so
    // nothing is reallocated or shared and no lock is needed.
    std::vector<std::vector<Answer>> answered(threadCount, std::vector<Answer>(xml.size()));
    {
        std::vector<std::jthread> threads;
        // The thread captures `t` by value, because the loop changes it while earlier threads are
        // running.
        for (std::size_t t = 0; t < threadCount; ++t) {
            // Each thread takes the requests in another order, so that each comes first somewhere.
            threads.emplace_back([&, t] {
                for (std::size_t n = 0; n < xml.size(); ++n) {
                    // With four requests, thread 1 takes them as 1, 2, 3, 0 and thread 5 does the
                    // same, so each request is the first of two threads.
                    const std::size_t which = (n + t) % xml.size();
                    answered[t][which] = answer(xml[which], false);
                }
            });
        }
    }
    // The jthreads were joined at the end of the block above, so the rows are complete. The
    // single-threaded answers are made only now; made earlier, they would have warmed up the
    // library.
    for (std::size_t which = 0; which < xml.size(); ++which) {
        const Answer alone = answer(xml[which], false);
        for (std::size_t t = 0; t < threadCount; ++t) {
            EXPECT_EQ(answered[t][which], alone) << "request " << which << ", thread " << t;
        }
    }
    // Equal answers alone would also be met if every request failed in the same way; the faulty
    // request must have been truly checked.
    EXPECT_EQ(answered[0][2].code, TAVO_GLOBAL_PRUEF_FEHLER);
    EXPECT_EQ(log.str(), "");
}

TEST(BuiltLibrary, CanBeLoadedUsedAndUnloadedFiftyTimes) {
    const std::string xml = example("mistakes");
    for (int round = 0; round < 50; ++round) {
        const Host host(KIWO_PLUGIN, {});
        Request request(xml);
        // Declared after the host, the request and the results are destroyed before it in every
        // round, so neither outlives the library.
        Results results;
        ASSERT_EQ(host.check(request, Definitions(), results).code, TAVO_GLOBAL_PRUEF_FEHLER) << round;
        ASSERT_EQ(results.findings().size(), 4U);
    }
}

TEST_F(Lifetime, KeepsTheHeapFlatOverTenThousandRequests) {
    if (!memoryIsMeasurable) {
        GTEST_SKIP() << "the sanitizers keep their own heap; their leak check covers this build";
    }
    const std::string xml = example("several-employers");
    const auto checkTimes = [&](int count) {
        for (int n = 0; n < count; ++n) {
            Request request(xml);
            Results results;
            ASSERT_EQ(host.check(request, definitions, results).code, TAVO_OK);
        }
    };
    // Whatever the library sets up once and keeps is allocated in these rounds and does not count
    // as growth.
    checkTimes(1'000);
    const std::size_t warm = mallinfo2().uordblks;
    checkTimes(10'000);
    // The allowance of 262,144 bytes over 10,000 requests is about 26 bytes each, so even a small
    // leak per request fails. It is added to `warm` rather than subtracting the two unsigned
    // numbers, which would wrap if the heap had shrunk.
    EXPECT_LT(mallinfo2().uordblks, warm + 256 * 1024) << "bytes in use after 1,000 requests: " << warm;
}

/// German punctuation for numbers: a comma before the decimals and points between thousands.
struct GermanNumbers : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // One character of value 3, not the digit: groups of three, repeated, as in 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

TEST_F(Lifetime, AnswersAlikeWhateverTheLocaleAndTheTimeZone) {
    const std::vector<Answer> usual = printedAnswers();
    ASSERT_EQ(usual.at(0).pdfs.size(), 1U);

    // The new locale takes ownership of the facet, so nothing here deletes it. The global locale
    // in force before is returned and kept for putting back.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new GermanNumbers));
    const char* zone = std::getenv("TZ");
    // Copied, because the setenv below may invalidate the pointer that getenv gave.
    const std::string zoneBefore = zone != nullptr ? zone : "";
    ::setenv("TZ", "Pacific/Kiritimati", 1);
    ::tzset();
    const std::vector<Answer> elsewhere = printedAnswers();
    std::locale::global(before);
    // A zone that was not set has to be unset again: an empty TZ is a setting of its own. Later
    // tests in the same process share the locale and the environment, so both are restored before
    // the comparison.
    zone != nullptr ? ::setenv("TZ", zoneBefore.c_str(), 1) : ::unsetenv("TZ");
    ::tzset();

    EXPECT_EQ(elsewhere, usual);
}

}  // namespace
}  // namespace tavo::standin::test
