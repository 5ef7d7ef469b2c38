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

struct Fixture {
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
    Request request(std::string(reinterpret_cast<const char*>(data), size),
                    {.pdfOutput = PdfOutput::Memory, .pdfPath = "fuzz-%t.pdf"});
    Results results;
    PrintEngine engine;
    // The host catches whatever leaves an operation; a crash or a sanitizer's report is what counts here.
    fixture.host.checkAndPrint(request, fixture.definitions, results, engine);
    return 0;
}
