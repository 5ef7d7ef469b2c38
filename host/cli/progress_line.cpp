/*
 * Redraws one progress line on standard error, at most once per interval, and wipes it on
 * destruction if it was ever drawn.
 */
#include "host/cli/progress_line.h"

#include <iostream>
#include <string_view>

namespace tavo::cli {
namespace {

// Returns to the first column and erases to the line's end, so a shorter text leaves no remains.
constexpr std::string_view wipeLine = "\r\x1b[K";

}  // namespace

ProgressLine::~ProgressLine() {
    if (shown_) {
        std::cerr << wipeLine;
    }
}

void ProgressLine::report(plugin2::iface::ProgressPhase phase, std::size_t current, std::size_t total) {
    const Clock::time_point now = Clock::now();
    if (now < nextUpdate_) {
        return;
    }
    nextUpdate_ = now + interval;
    shown_ = true;
    const bool reading = phase == plugin2::iface::ProgressPhase::Reading;
    std::cerr << wipeLine << (reading ? "reading" : "checking") << " block " << current << " of " << total;
}

}  // namespace tavo::cli
