// A whole request through the built library, as a host makes it: read, process and, when that passes, print in memory.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

#include "host/standin/definitions.h"
#include "host/standin/host.h"
#include "host/standin/print/print_engine.h"
#include "host/standin/request.h"
#include "host/standin/results.h"
#include "host/standin/settings.h"
#include "host/standin/stream_logger.h"

namespace {

using namespace tavo::standin;

// Every input is a test case at a fixed time that asks for all rules, so that the period rules run too and a find
// repeats on any other day. The periods of the seeds in tests/fuzz/seeds/ are chosen against this time.
constexpr const char* testDate = "20170415120000";

struct Fixture {
    Fixture() { settings.testDate = testDate; }

    Settings settings;
    // Every line is built, as for a host that keeps them all, and goes nowhere.
    std::ostream nowhere{nullptr};
    StreamLogger logger{nowhere, iface::LogLevel::Trace};
    Definitions definitions;
    Host host{KIWO_PLUGIN, {.settings = &settings, .logger = &logger}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    Request request(
        std::string(reinterpret_cast<const char*>(data), size),
        {.rules = RuleKind::All, .testCase = true, .pdfOutput = PdfOutput::Memory, .pdfPath = "fuzz-%t.pdf"});
    Results results;
    PrintEngine engine;
    // The host catches whatever leaves an operation; a crash or a sanitizer's report is what counts here.
    fixture.host.checkAndPrint(request, fixture.definitions, results, engine);
    return 0;
}
