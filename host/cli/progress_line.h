#pragma once

#include <chrono>
#include <cstddef>

#include "host/api/progress_callback.h"

namespace tavo::cli {

/// Shows the progress of a phase in one line of the terminal, on standard error, once the phase has proved to be long.
/// The line is wiped when the phase ends.
class ProgressLine final : public plugin2::iface::IProgressCallback {
public:
    ProgressLine() = default;
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
    ~ProgressLine() override;

    void report(plugin2::iface::ProgressPhase phase, std::size_t current, std::size_t total) override;

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds interval{250};

    Clock::time_point nextUpdate_ = Clock::now() + interval;
    bool shown_ = false;
};

}  // namespace tavo::cli
