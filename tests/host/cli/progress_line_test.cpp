/*
 * Pins the exact bytes that a progress line writes to standard error: nothing for a phase reported
 * at once, one line for a slow one, and a wipe when the object dies.
 */
#include "host/cli/progress_line.h"

#include <chrono>
#include <iostream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

namespace tavo::cli {
namespace {

using plugin2::iface::ProgressPhase;

/// Catches what is written to standard error while it lives.
class CapturedErrors {
public:
    CapturedErrors() : usual_(std::cerr.rdbuf(text_.rdbuf())) {}
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;
    // std::cerr must get its usual buffer back before text_ is destroyed, or later output would go
    // to a dead buffer.
    ~CapturedErrors() { std::cerr.rdbuf(usual_); }

    std::string str() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* usual_;
};

TEST(ProgressLine, ShowsOnlyAPhaseThatLastsAndWipesItsLine) {
    const CapturedErrors errors;
    ProgressLine().report(ProgressPhase::Reading, 0, 3);
    EXPECT_EQ(errors.str(), "");

    {
        ProgressLine slow;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        slow.report(ProgressPhase::Processing, 1, 3);
        // Follows at once and adds no text, so the expected bytes still name block 1.
        slow.report(ProgressPhase::Processing, 2, 3);
        EXPECT_EQ(errors.str(), "\r\x1b[Kchecking block 1 of 3");
    }
    EXPECT_EQ(errors.str(), "\r\x1b[Kchecking block 1 of 3\r\x1b[K");
}

}  // namespace
}  // namespace tavo::cli
