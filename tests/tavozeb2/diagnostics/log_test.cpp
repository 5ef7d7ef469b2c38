/*
 * Shows how log calls become lines at the host: parts are joined, the level decides whether a line
 * goes out, and a trace scope puts a pair of lines around its work.
 */
#include "tavozeb2/diagnostics/log.h"

#include <stdexcept>

#include "tavozeb2/diagnostics/trace_scope.h"
#include "tests/tavozeb2/frame_fixture.h"

namespace tavo::zeb2 {
namespace {

using Log = FrameTest;

TEST_F(Log, JoinsItsPartsAndSendsNoLineOfALevelThatTheHostDoesNotWant) {
    host.logLevel = LogLevel::Warning;
    logInfo("below the level");
    // No separator is put between the parts, so -1234567 and 8 run together.
    logWarning("a", std::string("b"), 'c', -1234567, std::size_t{8});
    logError("above it");
    host.offersLogger = false;
    logError("nobody listens");
    EXPECT_THAT(host.lines, ElementsAre("3 abc-12345678", "4 above it"));
}

TEST_F(Log, ATraceScopeClosesWhenAnExceptionLeavesIt) {
    const auto fail = [] {
        const TraceScope trace(LogLevel::Info, "work");
        // Unwinding destroys trace, and its destructor writes the closing line.
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(fail(), std::runtime_error);
    EXPECT_THAT(host.lines, ElementsAre("2 {{ >>work<<", "2 }} >>work<<"));
}

TEST_F(Log, ATraceScopeOfALevelThatTheHostDoesNotWantWritesNeitherLine) {
    host.logLevel = LogLevel::Warning;
    { const TraceScope trace(LogLevel::Info, "work"); }
    EXPECT_THAT(host.lines, IsEmpty());
}

}  // namespace
}  // namespace tavo::zeb2
